import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// One number of a pana chart. There are 220, so the chip and the highlight are made only while they show.
ButtonBase {
    id: root
    property alias chartIndex: box.boxChartIndex

    TripleBoxController { id: box; betObj: chip; highlight: glow }
    Node { id: glow; objectName: "winner"; active: false }
    Node { id: chip; active: false }
    Loader {
        active: glow.active || root.pressed
        sourceComponent: Rectangle { width: root.width; height: root.height; radius: 4; color: "#ffd21f"; border { color: Theme.ruby; width: 3 } }
    }
    Text {
        y: box.isUp ? -8 : 0
        width: root.width
        height: root.height
        text: root.objectName
        textFormat: Text.PlainText
        color: Theme.navy
        font { family: Theme.font; pixelSize: box.isUp ? 18 : 20; weight: Font.Bold }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Loader {
        active: chip.active
        sourceComponent: Rectangle {
            x: 3; y: root.height - 17; width: root.width - 6; height: 16; radius: 8
            color: box.betColor
            border.color: Theme.navy
            Label { objectName: "amount"; anchors.fill: parent; text: box.betAmount; size: 14; weight: Font.ExtraBold; color: Theme.night; align: Text.AlignHCenter; shrinks: true }
        }
    }
}
