import QtQuick
import Parlour.Engine
import Parlour.Foundation

// A raised navy card with a gold rim. Taps do not pass through it.
Node {
    MouseArea { anchors.fill: parent }
    Rectangle { anchors { fill: parent; margins: -5; topMargin: 2; bottomMargin: -10 } radius: Theme.panelRadius + 5; color: "#55000000" }
    // The hardware renderer draws a rounded gradient a little see-through, so what lies under a panel would
    // show faintly through it.
    Rectangle { anchors.fill: parent; radius: Theme.panelRadius; color: "#0b142e" }
    Rectangle {
        anchors.fill: parent
        radius: Theme.panelRadius
        border { color: Theme.goldDark; width: 2 }
        gradient: Gradient {
            GradientStop { position: 0; color: "#182a58" }
            GradientStop { position: 1; color: "#0b142e" }
        }
    }
}
