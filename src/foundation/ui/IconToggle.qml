import QtQuick
import Parlour.Engine
import Parlour.Foundation

// A round switch that shows `icon` while it is on and "<icon>_off" while it is off.
ToggleBase {
    id: root
    property string icon
    property bool framed: true

    implicitWidth: Theme.tapSize
    implicitHeight: Theme.tapSize

    Rectangle {
        visible: root.framed
        anchors.fill: parent
        radius: width / 2
        color: root.pressed ? Theme.night : Theme.navyLight
        border.color: "#4a63a5"
    }
    Icon {
        anchors.centerIn: parent
        name: root.icon + (root.isOn ? "" : "_off")
        color: root.isOn ? Theme.goldLight : Theme.muted
    }
}
