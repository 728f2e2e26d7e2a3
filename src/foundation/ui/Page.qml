import QtQuick
import Parlour.Engine
import Parlour.Foundation

// A full screen laid over a scene, hidden at first. Its children fill the room below the title,
// and `header` goes at the title's right.
Node {
    id: root
    default property alias content: body.data
    property alias header: headerRow.data
    property string title

    anchors.fill: parent
    active: false

    data: [
        ScreenChange {},
        Backdrop { MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true } },
        IconButton { objectName: "back"; x: 24; y: 18; icon: "back"; onTapped: root.active = false },
        Heading { x: 100; height: 92; text: root.title },
        Row { id: headerRow; x: root.width - width - 24; y: 18; spacing: 12 },
        Node { id: body; anchors { fill: parent; margins: 24; topMargin: 96 } }
    ]
}
