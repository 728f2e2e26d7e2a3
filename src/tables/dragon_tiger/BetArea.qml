import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// Dragon, Tiger or Tie: its emblem, everybody's total and the player's own. The table's art draws its panel.
ButtonBase {
    id: root
    property string art
    property int artSize: 232
    property alias total: everybody.label
    property alias stake: own.label
    property alias glow: glow

    component Tally: Well {
        id: tally
        property string icon
        property alias label: amount
        property alias labelName: amount.objectName
        property color ink

        y: 12
        width: Math.min(132, (parent.width - 28) / 2)
        height: 34
        radius: 17
        border.color: Qt.alpha(ink, 0.5)

        Icon { x: 7; y: 7; size: 20; name: tally.icon; color: tally.ink }
        Label { id: amount; x: 30; width: tally.width - 38; height: tally.height; text: "0"; size: Theme.small; weight: Font.Bold; color: tally.ink; align: Text.AlignHCenter; shrinks: true }
    }

    y: 268
    height: 330

    Picture { anchors { centerIn: parent; verticalCenterOffset: -1 } width: root.artSize; height: width; source: "tables/dragon_tiger/art/" + root.art + ".svg" }
    Tally { id: everybody; x: 12; labelName: root.text + " total"; icon: "users"; ink: Theme.ivory }
    Tally { id: own; x: root.width - width - 12; labelName: "my " + root.text + " stake"; icon: "user"; ink: "#ffd45e" }
    Rectangle { anchors.fill: parent; visible: root.pressed; radius: 20; color: "#28ffffff" }
    WinGlow { id: glow; objectName: root.text + " glow"; radius: 20 }
}
