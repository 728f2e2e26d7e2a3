import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

GuiWindow {
    id: root
    property int reward

    panel { width: 600; height: 340 }
    fader.inAnim { kind: WindowAnim.Scale; scaleType: WindowAnim.Top; ease: Eases.EaseOutCubic }

    LevelXP_PU { id: controller; xpValue: points; playOpen: true; playClose: true }
    Popup {
        active: true
        width: 600
        height: 340
        title: "Your level"
        icon: "trophy"
        onCloseTapped: controller.CloseWindow()

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            Picture { width: 110; height: 110; source: "slots/show/art/star.svg" }
            Heading { id: points; objectName: "level points"; height: 110; size: Theme.huge }
            Caption { height: 122; size: Theme.large; text: "of 100 points" }
        }
        Label {
            y: 140; width: parent.width; align: Text.AlignHCenter; wraps: true
            text: "Every spin earns points, and a winning spin earns more. Each new level pays " + root.reward + " coins."
        }
    }
}
