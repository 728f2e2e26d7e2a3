import QtQuick
import Parlour.Engine
import Parlour.Foundation

// A round switch that shows `icon` while it is on and "<icon>_off" while it is off; one that `mutes`, the reverse.
ToggleBase {
    id: root
    property string icon
    property bool framed: true
    property bool mutes: false
    readonly property bool lit: isOn !== mutes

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
        name: root.icon + (root.lit ? "" : "_off")
        color: root.lit ? Theme.goldLight : Theme.muted
    }
}
