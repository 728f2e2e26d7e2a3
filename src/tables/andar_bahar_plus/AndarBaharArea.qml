import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// One bet area, named as the table knows it. It is see-through, so that no coin passes under it.
ButtonBase {
    id: root
    // What the server writes into a result field when this area wins.
    property int code
    property alias highlight: highlight

    text: "bet " + objectName

    Rectangle { anchors.fill: parent; visible: root.pressed; radius: Theme.radius; color: "#38ffffff" }
    WinGlow { id: highlight; objectName: root.code }
    Node { objectName: "collider"; anchors { fill: parent; margins: 22 } }
}
