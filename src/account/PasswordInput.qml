import QtQuick
import Parlour.Foundation

// A password field with an eye that asks for the text to be shown or masked.
Input {
    id: root
    signal showTapped(bool show)

    icon: "lock"
    placeholder: "Password"
    secret: true
    trailing: 44
    onMaskedChanged: eye.isOn = !masked

    IconToggle {
        id: eye
        objectName: "show password"
        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        icon: "eye"
        framed: false
        onToggled: isOn => root.showTapped(isOn)
    }
}
