import QtQuick
import Parlour.Engine
import Parlour.Tables

// A chip to choose. Its object name is its value; tests find it by its text, such as "chip 50".
ButtonBase {
    id: root
    property int value
    property int size: 76
    // Draws a halo behind it.
    property bool chosen: false

    objectName: value
    text: "chip " + value
    width: size
    height: size

    Picture { anchors { fill: parent; margins: -root.size * 0.2 } active: root.chosen; source: "tables/common/art/halo.svg" }
    Coin {
        objectName: ""
        y: root.pressed ? 3 : 0
        value: root.value
        size: root.size
        resolution: 1.2
        opacity: root.interactable ? 1 : 0.4
    }
}
