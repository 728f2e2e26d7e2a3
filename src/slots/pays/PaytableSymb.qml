import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// A symbol and what so many of it pay.
Node {
    id: root
    property alias sprite: picture.source
    property string counts
    property string pays

    width: 232
    height: 190

    Well { anchors.fill: parent }
    Picture { id: picture; x: 6; anchors.verticalCenter: parent.verticalCenter; width: 116; height: 116 }
    Label { x: 126; width: 44; height: root.height; wraps: true; color: Theme.muted; text: root.counts }
    Label { x: 160; width: 60; height: root.height; wraps: true; align: Text.AlignRight; weight: Font.Bold; color: Theme.goldLight; text: root.pays }
}
