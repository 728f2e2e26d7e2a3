import QtQuick
import Parlour.Engine
import Parlour.Foundation

// Takes the place of the tray of chips between two games.
Node {
    objectName: "waiting"
    x: 320
    y: 626
    width: 640
    height: 72

    StateAnimator { id: turning; state: "turn"; duration: 1.4; loops: true }
    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.navy; border { color: Theme.gold; width: 2 } }
    Row {
        anchors.centerIn: parent
        spacing: Theme.gap
        Icon { name: "refresh"; size: 36; color: Theme.gold; angle: -360 * turning.progress }
        Heading { height: 36; size: Theme.large; text: "Waiting for the next game" }
    }
}
