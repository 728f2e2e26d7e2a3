import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

GuiWindow {
    id: root
    /// The least and the most that a chest holds.
    property var coins

    objectName: "chests"
    panel { width: 960; height: 480 }
    fader.inAnim { kind: WindowAnim.Scale; time: 0.3; ease: Eases.EaseOutBack }

    ChestMiniGamePU { touchBlocker: blocker; coinsFountain: fountain.jet; minCoinsInChest: root.coins[0]; maxCoinsInChest: root.coins[1]; playOpen: true }
    Panel { anchors.fill: parent }
    Heading { y: 30; width: parent.width; align: Text.AlignHCenter; size: 44; text: "Treasure chamber" }
    Caption { y: 88; width: parent.width; align: Text.AlignHCenter; size: Theme.body; text: "Pick one chest and keep what it holds." }
    Repeater {
        model: 3
        ButtonBase {
            id: button
            objectName: "chest " + index
            x: 60 + 290 * index; y: 140; width: 260; height: 310

            ChestBehavior {
                chest: picture
                closedChest: "slots/bonus/art/chest.svg"
                openedChest: "slots/bonus/art/chest_open.svg"
                chestLight: light
                coinsFountainPosition: picture
                coinsText: amount
            }
            ButtonClickSound {}
            Picture { id: light; active: false; anchors.centerIn: picture; width: 380; height: 380; source: "slots/show/art/rays.svg"; color: Theme.goldLight }
            Picture { id: picture; x: 10; y: button.pressed ? 4 : 0; width: 240; height: 240 }
            Heading { id: amount; objectName: "chest coins " + index; y: 240; width: parent.width; align: Text.AlignHCenter; size: Theme.huge; outlined: true }
        }
    }
    CoinFountain { id: fountain; jet.coinsCount: 24 }
    Node { id: blocker; objectName: "chest blocker"; anchors.fill: parent; MouseArea { anchors.fill: parent } }
}
