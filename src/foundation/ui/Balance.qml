import QtQuick
import Parlour.Engine
import Parlour.Foundation

// A coin and an amount in a pill. A controller is given its `label`, which the scene names with `labelName`.
Well {
    id: root
    property alias label: amount
    property alias labelName: amount.objectName
    property int trailing: 0

    width: 220
    height: 52
    radius: height / 2
    border.color: Theme.goldDark

    Picture { id: coin; x: 6; y: 6; width: height; height: root.height - 12; source: "foundation/ui/art/coin.svg" }
    Label {
        id: amount
        objectName: "wallet"
        anchors { left: coin.right; leftMargin: 10; right: parent.right; rightMargin: 14 + root.trailing; verticalCenter: parent.verticalCenter }
        size: Theme.body + 2
        weight: Font.Bold
        color: Theme.goldLight
        shrinks: true
    }
}
