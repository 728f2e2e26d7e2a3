import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// The way of one line across the window.
Node {
    id: root
    property int number
    property int reels
    property var cells: []

    width: 180
    height: 96

    Well { anchors.fill: parent }
    Label { x: 4; width: 36; height: root.height; align: Text.AlignHCenter; weight: Font.Bold; color: Theme.goldLight; text: root.number }
    Grid {
        anchors { centerIn: parent; horizontalCenterOffset: 17 }
        columns: root.reels
        spacing: 3
        Repeater { model: root.cells; Rectangle { width: 23; height: 23; radius: 5; color: modelData } }
    }
}
