import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// A titled window on a reel of three cards.
Node {
    id: root
    property string title
    property color ink
    property alias animation: animation

    component Card: Picture {
        width: 104
        height: 146
        source: "tables/common/art/cards/back.svg"
    }

    y: 4
    width: 128
    height: 192

    CardsAnimate { id: animation; cards: [above, middle, below] }
    Label { width: root.width; height: 32; text: root.title.toUpperCase(); size: Theme.small + 1; weight: Font.Black; spacing: 2; color: root.ink; align: Text.AlignHCenter }
    Well {
        y: 32
        width: root.width
        height: 160
        color: Theme.night
        border { color: root.ink; width: 2 }

        Node {
            anchors { fill: parent; margins: 2 }
            clip: true
            Card { id: above; localPosition: Qt.point(0, 160) }
            Card { id: middle; objectName: root.title + " card"; localPosition: Qt.point(0, 0) }
            Card { id: below; localPosition: Qt.point(0, -160) }
        }
    }
}
