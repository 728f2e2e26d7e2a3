import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Cashier

ChipUI {
    id: root
    property int index

    width: 186
    height: 186
    uniformScale: pressed ? 0.95 : 1
    coinText: price
    percentage: bonus
    percentageobj: badge

    Rectangle { visible: root.chosen; anchors.centerIn: parent; width: 178; height: 178; radius: 89; color: Theme.gold }
    Picture {
        id: art
        anchors { fill: parent; margins: 8 }
        source: "cashier/art/chip_" + ["blue", "green", "red", "violet"][root.index % 4] + ".svg"
    }
    Label { id: price; anchors.centerIn: parent; width: 90; align: Text.AlignHCenter; size: Theme.title; weight: Font.Black; shrinks: true }
    Node {
        id: badge
        anchors.right: parent.right
        width: bonus.width + 20
        height: 34
        Rectangle { anchors.fill: parent; radius: 17; color: Theme.gold; border { color: Theme.goldLight; width: 2 } }
        Label {
            id: bonus
            objectName: root.objectName + " badge"
            anchors.centerIn: parent
            size: Theme.small + 1
            weight: Font.Black
            color: Theme.ink
        }
    }
}
