import QtQuick
import Parlour.Engine
import Parlour.Foundation

// A white card for a QR code, whose margin is the quiet zone that a scanner needs.
Rectangle {
    property alias picture: picture

    width: 380
    height: width
    radius: Theme.radius
    color: "white"
    border { color: Theme.gold; width: 3 }

    Picture { id: picture; objectName: "QR code"; anchors { fill: parent; margins: 12 } source: "cashier/art/qr_placeholder.svg" }
}
