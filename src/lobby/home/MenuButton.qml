import QtQuick
import Parlour.Engine
import Parlour.Foundation

// An entry of the lobby's bottom bar.
ButtonBase {
    id: root
    property string icon

    width: 154
    height: 76

    Rectangle { visible: root.pressed; anchors { fill: parent; margins: 4 } radius: Theme.radius; color: Theme.navyLight }
    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 9; size: 32; name: root.icon; color: Theme.gold }
    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 45; text: root.text; size: Theme.small; weight: Font.DemiBold }
}
