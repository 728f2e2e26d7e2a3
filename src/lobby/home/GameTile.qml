import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Lobby

// A game's illustrated tile. One with no `scene` is a game that this build does not hold.
ButtonBase {
    id: root
    required property GameSelection selection
    property string scene
    property string art
    property bool live: false
    // The game's own art, laid over the tile's as if on a square of 240.
    property alias figures: figures.data

    objectName: scene
    width: (parent.width - (parent.columns - 1) * parent.spacing) / parent.columns
    height: width
    uniformScale: pressed ? 0.96 : 1
    onTapped: scene ? selection.loadscenebyname(scene) : selection.ShowComingSoon()

    Picture { anchors.fill: parent; source: "lobby/art/" + root.art + ".svg"; radius: 18; opacity: root.scene ? 1 : 0.6 }
    Item { id: figures; scale: root.width / 240; transformOrigin: Item.TopLeft }
    Rectangle { anchors.fill: parent; radius: 18; color: "transparent"; border { color: root.scene ? Theme.gold : Theme.line; width: 2 } }
    Label {
        x: 8
        y: root.height - 48
        width: root.width - 16
        height: 42
        text: root.text
        align: Text.AlignHCenter
        size: Theme.body + 1
        weight: Font.Bold
        shrinks: true
    }
    Rectangle {
        visible: root.live || !root.scene
        x: 10
        y: 10
        width: badge.width + 18
        height: 28
        radius: 14
        color: root.live ? Theme.ruby : Theme.navy
        Label { id: badge; anchors.centerIn: parent; text: root.live ? "LIVE" : "SOON"; size: Theme.small; weight: Font.Bold }
    }
}
