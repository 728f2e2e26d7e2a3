import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// A place to bet on, over the board's picture. Its object name is its bet code; tests tap "bet 17".
ButtonBase {
    id: root
    property int code

    objectName: code
    text: "bet " + code
    width: 76
    height: 56

    Color_Holder { highlight: glow; markerSpot: spot }
    Rectangle { anchors.fill: parent; visible: root.pressed; color: "#40ffffff" }
    Node {
        id: glow
        objectName: "winner " + root.code
        anchors.fill: parent
        active: false
        Rectangle { anchors { fill: parent; margins: -8 } radius: 14; color: "transparent"; border { color: "#80ffd21f"; width: 6 } }
        Rectangle { anchors { fill: parent; margins: -3 } radius: 9; color: "#28ffd21f"; border { color: "#ffe45c"; width: 6 } }
    }
    // Under the stack and a little aside, so that an accepted bet shows as a second chip.
    Node { id: spot; objectName: "markers"; localPosition: "13,-6" }
}
