import QtQuick
import Parlour.Engine

// A scene's background, out to the window's edges. Draw it 1600 × 720; a narrower window cuts its sides.
Picture {
    anchors.centerIn: parent
    width: stage.fullSize.width
    height: stage.fullSize.height
    source: "foundation/ui/art/room.svg"
    fit: Picture.Cover
    opaque: true
}
