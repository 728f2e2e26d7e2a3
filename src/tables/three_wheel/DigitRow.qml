import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// A row of a history panel: two games of three digits, and their result box between them.
Node {
    id: root
    property int size: Theme.small
    readonly property real cell: width / 8

    objectName: "history row"

    HistoryTrippleZest {}
    Rectangle { anchors.fill: parent; radius: height / 4; color: Theme.navyLight }
    Repeater {
        model: 6
        Label { x: root.cell * (index < 3 ? index + 0.15 : index + 1.85); width: root.cell; height: root.height; size: root.size; weight: Font.DemiBold; align: Text.AlignHCenter }
    }
    Rectangle {
        anchors.centerIn: parent
        width: root.cell * 1.55
        height: root.height - 4
        radius: height / 4
        color: Theme.ivory
        Label { anchors.fill: parent; rich: true; size: root.size; weight: Font.Bold; align: Text.AlignHCenter }
    }
}
