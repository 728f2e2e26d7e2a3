import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// Lights a winning tile from behind, frames it, and sends stars round it.
Node {
    id: root
    property color color

    objectName: "sparkles"
    height: 144
    z: -1

    StateAnimator { id: orbit; state: "orbit"; duration: 6; loops: true }
    Picture { anchors.fill: parent; fit: Picture.Stretch; source: "slots/show/art/win_frame.svg"; color: root.color }
    Picture { anchors.centerIn: parent; width: 156; height: 156; source: "slots/show/art/stars.svg"; rotation: orbit.progress * 360 }
}
