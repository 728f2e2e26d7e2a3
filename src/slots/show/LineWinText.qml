import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// What a line pays, before the line bet.
Node {
    objectName: "line win"
    width: figure.width + 116
    height: 46
    z: 1000

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.night; border { color: Theme.gold; width: 2 } }
    Heading { id: figure; x: 16; height: parent.height; size: Theme.large }
    Caption { anchors { left: figure.right; leftMargin: 4 } height: parent.height; text: "× line bet" }
}
