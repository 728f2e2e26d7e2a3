import QtQuick
import Parlour.Engine
import Parlour.Foundation

// The standard button: gold for a screen's main action, emerald for money, ruby for leaving, quiet for the rest.
ButtonBase {
    id: root
    enum Kind { Gold, Emerald, Ruby, Quiet }
    property int kind: Button.Gold
    property string icon
    property int textSize: Theme.body
    property int radius: Theme.radius

    readonly property var shades: [
        { top: Theme.goldLight, bottom: "#d99a2b", rim: "#fff4cc", base: "#7c5010", ink: Theme.ink },
        { top: "#2fc88d", bottom: "#0c7a52", rim: Theme.emeraldLight, base: "#05422c", ink: "white" },
        { top: "#ec5e6a", bottom: "#a51f33", rim: Theme.rubyLight, base: "#580d1a", ink: "white" },
        { top: "#2a4180", bottom: "#16264f", rim: "#4a63a5", base: Theme.night, ink: Theme.ivory }
    ][kind]

    implicitWidth: text ? Math.max(140, content.width + 48) : implicitHeight
    implicitHeight: 60
    opacity: interactable ? 1 : 0.45
    activeFocusOnTab: true

    Rectangle { anchors { fill: parent; topMargin: 4 } radius: root.radius; color: root.shades.base }
    Rectangle {
        y: root.pressed ? 3 : 0
        width: root.width
        height: root.height - 4
        radius: root.radius
        border { color: root.activeFocus ? "white" : root.shades.rim; width: root.activeFocus ? 3 : 1 }
        gradient: Gradient {
            GradientStop { position: 0; color: root.pressed ? root.shades.bottom : root.shades.top }
            GradientStop { position: 1; color: root.shades.bottom }
        }

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 10
            Icon { active: root.icon !== ""; name: root.icon; color: root.shades.ink; anchors.verticalCenter: parent.verticalCenter }
            Label {
                active: root.text !== ""
                text: root.text
                size: root.textSize
                weight: Font.Bold
                color: root.shades.ink
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
