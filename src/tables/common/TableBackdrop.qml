import QtQuick
import Parlour.Engine

// A table and its room as one opaque picture, 1600 × 720. Unlike a Backdrop it never grows, so that the
// scene's objects stay on their places in it; a larger window gets a border from `topColor` to `bottomColor`.
Node {
    id: root
    property alias source: picture.source
    property color topColor: "#0b142e"
    property color bottomColor

    anchors.centerIn: parent
    width: stage.fullSize.width
    height: stage.fullSize.height

    Rectangle {
        anchors.fill: parent
        visible: root.width > picture.width || root.height > picture.height
        gradient: Gradient {
            GradientStop { position: 0.3; color: root.topColor }
            GradientStop { position: 0.7; color: root.bottomColor }
        }
    }
    Picture { id: picture; anchors.centerIn: parent; width: 1600; height: 720; opaque: true }
}
