import QtQuick
import Parlour.Engine
import Parlour.Foundation

// A round portrait in a gold ring. A controller is given its `picture`.
Node {
    id: root
    property int size: 72
    property alias picture: picture

    width: size
    height: size

    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.navyLight }
    Icon { anchors.centerIn: parent; active: picture.empty; name: "user"; size: root.size * 0.55; color: Theme.muted }
    Picture { id: picture; anchors { fill: parent; margins: 2 } fit: Picture.Cover; radius: width / 2 }
    Rectangle { anchors.fill: parent; radius: width / 2; color: "transparent"; border { color: Theme.gold; width: Math.max(2, root.size / 30) } }
}
