import QtQuick
import Parlour.Engine
import Parlour.Foundation

// Shows one picture from the server.
Popup {
    property alias picture: picture

    width: 964
    height: 572

    Picture { id: picture; objectName: "pop-up picture"; anchors.fill: parent; radius: Theme.radius }
}
