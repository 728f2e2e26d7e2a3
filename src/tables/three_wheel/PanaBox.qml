import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// One number of a pana chart. There are 220, so an idle one leaves its look to the chart's picture.
ButtonBase {
    id: root
    property alias chartIndex: box.boxChartIndex

    TripleBoxController { id: box; betObj: chip; highlight: glow }
    Node { id: glow; objectName: "winner"; active: false }
    Node { id: chip; active: false }
    Loader {
        anchors { fill: parent; margins: 1 }
        active: chip.active || glow.active || root.pressed
        sourceComponent: Rectangle {
            radius: 4
            color: glow.active || root.pressed ? "#ffd21f" : "white"
            border { color: Theme.ruby; width: glow.active ? 3 : 0 }

            Label {
                y: box.isUp ? -8 : 0
                width: parent.width
                height: parent.height
                text: root.objectName
                size: box.isUp ? 18 : 20
                weight: Font.Bold
                color: Theme.navy
                align: Text.AlignHCenter
            }
            Rectangle {
                x: 2; y: parent.height - 16; width: parent.width - 4; height: 16; radius: 8
                visible: chip.active
                color: box.betColor
                border.color: Theme.navy
                Label { objectName: "amount"; anchors.fill: parent; text: box.betAmount; size: 14; weight: Font.ExtraBold; color: Theme.night; align: Text.AlignHCenter; shrinks: true }
            }
        }
    }
}
