import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// What every pop-up window has: a shade, a panel that takes the children, and a fader for both.
// Its PopUpsController is declared among the children.
Node {
    default property alias content: panel.data
    property alias panel: panel
    property alias shade: shade
    property alias fader: fader

    anchors.fill: parent

    data: [
        GuiFader_v2 { id: fader; backGround: shade; guiPanel: panel },
        Shade { id: shade },
        Node { id: panel; width: 640; height: 400; localPosition: Qt.point(0, 0) }
    ]
}
