import QtQuick
import Parlour.Engine
import Parlour.Foundation

// One of the login screen's cards: a title, an optional way back, and a column of fields.
Panel {
    id: root
    default property alias content: column.data
    property string title
    property string subtitle
    property bool hasBack: true
    readonly property int fieldWidth: width - 2 * 40
    signal backTapped

    x: 660
    anchors.verticalCenter: parent.verticalCenter
    width: 560
    height: column.y + column.height + 24
    active: false

    data: [
        IconButton { objectName: "back"; active: root.hasBack; x: 36; y: 28; icon: "back"; onTapped: root.backTapped() },
        Column {
            x: root.hasBack ? 108 : 40
            y: 26
            Heading { text: root.title }
            Caption { text: root.subtitle }
        },
        Column { id: column; x: 40; y: 112; width: root.fieldWidth; spacing: 12 }
    ]
}
