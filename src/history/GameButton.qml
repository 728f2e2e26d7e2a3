import QtQuick
import Parlour.Engine
import Parlour.Foundation

// One kind of game in the history's strip. Its first child is what dims when another kind is chosen.
ButtonBase {
    id: root
    property string icon: "cards"

    width: 284
    height: 64
    uniformScale: 0.9

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border { color: Theme.gold; width: 2 }
        gradient: Gradient {
            GradientStop { position: 0; color: root.pressed ? "#08472f" : "#138a60" }
            GradientStop { position: 1; color: "#08472f" }
        }
        Icon { x: 16; anchors.verticalCenter: parent.verticalCenter; name: root.icon; color: Theme.goldLight }
    }
    Label { x: 56; width: 220; height: parent.height; text: root.text; size: Theme.body - 1; weight: Font.DemiBold }
}
