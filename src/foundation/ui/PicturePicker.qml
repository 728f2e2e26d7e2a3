import QtQuick
import Parlour.Engine
import Parlour.Foundation

// A place for a picture from the gallery: `hint` shows until `picture`, inside its `frame`, has one.
ButtonBase {
    id: root
    property alias picture: picture
    property alias frame: frame
    property alias hint: hint

    implicitWidth: 320
    implicitHeight: 220
    activeFocusOnTab: true

    Well {
        anchors.fill: parent
        color: root.pressed ? Theme.navyLight : Theme.well
        border { color: root.activeFocus ? "white" : Theme.line; width: 2 }
    }
    Node {
        id: frame
        anchors { fill: parent; margins: 8 }
        Picture { id: picture; anchors.fill: parent; radius: 8 }
    }
    Node {
        id: hint
        objectName: root.text + " hint"
        anchors.fill: parent
        Column {
            anchors.centerIn: parent
            spacing: 10
            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "upload"; size: 44; color: Theme.gold }
            Caption { width: root.width - 32; align: Text.AlignHCenter; wraps: true; text: root.text }
        }
    }
}
