import QtQuick
import Parlour.Engine
import Parlour.Foundation

// Turns while something is awaited.
Icon {
    name: "refresh"
    size: 48
    color: Theme.gold
    angle: -360 * turning.progress

    StateAnimator { id: turning; state: "turn"; loops: true }
}
