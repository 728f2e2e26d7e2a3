import QtQuick
import Parlour.Engine
import Parlour.Foundation

// One of a row or column of choices. A controller selects it by showing its `marker`.
ButtonBase {
    id: root
    property string icon
    property alias marker: marker
    property alias selected: marker.active

    implicitWidth: content.width + 40
    implicitHeight: Theme.tapSize
    opacity: interactable ? 1 : 0.45
    activeFocusOnTab: true

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.pressed ? Theme.navyLight : Theme.well
        border.color: root.activeFocus ? "white" : Theme.line
    }
    Node {
        id: marker
        objectName: root.objectName
        anchors.fill: parent
        active: false
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            border { color: root.activeFocus ? "white" : Theme.gold; width: 2 }
            gradient: Gradient {
                GradientStop { position: 0; color: "#138a60" }
                GradientStop { position: 1; color: "#08472f" }
            }
        }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 10
        Icon { active: root.icon !== ""; name: root.icon; size: 26; color: marker.active ? Theme.goldLight : Theme.muted }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            size: Theme.small + 1
            weight: Font.DemiBold
            color: marker.active ? "white" : Theme.muted
        }
    }
}
