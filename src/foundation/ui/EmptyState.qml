import QtQuick
import Parlour.Engine
import Parlour.Foundation

// What a list shows when it has no rows.
Node {
    id: root
    property string text
    property string icon: "inbox"

    width: 520
    height: 150

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 96
        radius: 48
        color: Theme.well
        border.color: Theme.line
        Icon { anchors.centerIn: parent; name: root.icon; size: 48; color: Theme.gold }
    }
    Caption { y: 112; width: parent.width; align: Text.AlignHCenter; size: Theme.body; wraps: true; text: root.text }
}
