import QtQuick
import Parlour.Engine

// Grows to its full size whenever it is shown.
Node {
    active: false
    uniformScale: 1 - 0.6 * Math.pow(1 - entrance.progress, 3)
    onActiveChanged: entrance.play("in")

    StateAnimator { id: entrance; duration: 0.3 }
}
