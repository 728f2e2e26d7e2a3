import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// The box of one digit, with its stake at its foot. Its object name is the digit; tests tap "digit 7".
ButtonBase {
    id: root

    text: "digit " + objectName
    width: 92
    height: 76
    uniformScale: pressed ? 0.95 : 1

    TripleBoxController { id: box; isSoloBetBtn: true; betObj: glow }
    Picture { anchors.fill: parent; source: "tables/three_wheel/art/digit_box.svg" }
    Node {
        id: glow
        objectName: "winner"
        anchors { fill: parent; margins: -3; bottomMargin: -1 }
        active: false
        Rectangle { anchors.fill: parent; radius: 15; color: "#b0e9a21f"; border { color: "white"; width: 4 } }
    }
    Label { width: root.width; height: 46; text: root.objectName; size: 36; weight: Font.ExtraBold; align: Text.AlignHCenter; outlined: true }
    Rectangle {
        x: 12; y: 45; width: root.width - 24; height: 22; radius: 11
        color: box.betColor
        Label { objectName: "amount"; anchors.fill: parent; text: box.betAmount; size: Theme.small; weight: Font.Bold; color: Theme.night; align: Text.AlignHCenter; shrinks: true }
    }
}
