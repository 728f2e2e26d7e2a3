import QtQuick
import Parlour.Engine
import Parlour.Foundation

ToggleBase {
    id: root

    implicitWidth: words.x + words.width
    implicitHeight: Theme.tapSize
    activeFocusOnTab: true

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        radius: 8
        color: root.isOn ? Theme.emerald : root.pressed ? Theme.navyLight : Theme.night
        border { color: root.activeFocus ? "white" : root.isOn ? Theme.emeraldLight : Theme.muted; width: 2 }
        Icon { anchors.centerIn: parent; active: root.isOn; name: "check"; size: 24; color: "white" }
    }
    Label { id: words; x: 44; anchors.verticalCenter: parent.verticalCenter; text: root.text; size: Theme.small }
}
