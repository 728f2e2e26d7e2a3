import QtQuick
import Parlour.Engine
import Parlour.Foundation

// The golden frame that blinks around a winning area.
Node {
    id: root
    property int radius: Theme.radius

    anchors.fill: parent
    active: false

    Rectangle { anchors { fill: parent; margins: -5 } radius: root.radius + 5; color: "#40ffd45e"; border { color: "#80ffd45e"; width: 5 } }
    Rectangle { anchors.fill: parent; radius: root.radius; color: "transparent"; border { color: "#ffd23f"; width: 5 } }
}
