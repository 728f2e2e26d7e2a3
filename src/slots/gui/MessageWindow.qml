import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

GuiWindow {
    objectName: "message"
    panel { width: 600; height: answers.width > 0 ? 290 : 210 }
    fader.inAnim { kind: WindowAnim.Scale; ease: Eases.EaseOutBack }

    WarningMessController { id: controller; caption: caption; message: message; yesButton: yes; noButton: no; cancelButton: cancel; playOpen: true }
    Panel { anchors.fill: parent }
    Heading { id: caption; y: 36; width: parent.width; align: Text.AlignHCenter }
    Label { id: message; x: Theme.margin; y: 90; width: parent.width - 2 * x; height: 84; align: Text.AlignHCenter; wraps: true; size: Theme.large }
    Row {
        id: answers
        anchors.horizontalCenter: parent.horizontalCenter
        y: 198
        spacing: Theme.gap
        Button { id: yes; text: "Yes"; onTapped: controller.Yes_Click() }
        Button { id: no; text: "No"; kind: Button.Ruby; onTapped: controller.No_Click() }
        Button { id: cancel; text: "Close"; kind: Button.Quiet; onTapped: controller.Cancel_Click() }
    }
}
