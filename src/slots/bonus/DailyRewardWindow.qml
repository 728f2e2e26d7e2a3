import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

GuiWindow {
    id: root
    property SlotPlayer payee

    objectName: "daily reward"
    panel { width: 1060; height: 470 }
    fader.inAnim { kind: WindowAnim.Move; toPosition: WindowAnim.MiddleTopOut; time: 0.35; ease: Eases.EaseOutBack }

    PopUpsController { id: controller; playOpen: true; playClose: true }
    Panel { anchors.fill: parent }
    Heading { y: 26; width: parent.width; align: Text.AlignHCenter; size: 40; text: "Daily reward" }
    Caption { y: 80; width: parent.width; align: Text.AlignHCenter; size: Theme.body; text: "Come back every day, and the reward grows." }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 134
        spacing: 12
        Repeater {
            id: days
            model: [50, 100, 150, 200, 300, 500, 1000]
            RewardDayCard { day: index; coins: modelData; onApplied: root.payee.AddCoins(coins) }
        }
    }
    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 378
        width: 260
        kind: Button.Emerald
        text: "Collect"
        onTapped: { days.itemAt(0).line.CurrentRewardApply(); controller.CloseWindow() }
    }
}
