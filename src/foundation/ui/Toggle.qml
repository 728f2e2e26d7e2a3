import QtQuick
import Parlour.Engine
import Parlour.Foundation

// A switch, with its icon and text at the left.
ToggleBase {
    id: root
    property string icon

    implicitWidth: 300
    implicitHeight: Theme.tapSize
    opacity: interactable ? 1 : 0.45
    activeFocusOnTab: true

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        Icon { active: root.icon !== ""; name: root.icon; color: Theme.gold }
        Label { text: root.text; anchors.verticalCenter: parent.verticalCenter }
    }
    Rectangle {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 76
        height: 40
        radius: 20
        color: root.isOn ? Theme.emerald : Theme.night
        border { color: root.activeFocus ? "white" : root.isOn ? Theme.emeraldLight : Theme.line; width: 2 }

        Rectangle {
            x: root.isOn ? 40 : 4
            y: 4
            width: 32
            height: 32
            radius: 16
            color: root.pressed ? Theme.gold : root.isOn ? Theme.ivory : Theme.muted
            Behavior on x { NumberAnimation { duration: 110 } }
        }
    }
}
