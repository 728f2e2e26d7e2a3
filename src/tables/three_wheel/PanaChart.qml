import QtQuick
import Parlour.Engine
import Parlour.Tables

// A chart of ten columns. It has its zoomed size, and rests shrunk towards its outer top corner.
// Its picture shows `numbers` in the same order, column by column.
Node {
    id: root
    // "single" or "double"
    property string kind
    property int chartIndex
    property var numbers: []
    property int firstRowY
    property alias animator: animator
    readonly property int rows: numbers.length / 10
    readonly property real eased: Math.sin(animator.progress * Math.PI / 2)
    readonly property real zoom: animator.state === kind + "Pana" ? eased : animator.state ? 1 - eased : 0

    objectName: kind + " chart"
    z: 5
    width: 548
    height: 468
    scale: 0.77 + 0.23 * zoom

    StateAnimator { id: animator; enabled: false; duration: 0.3; holdsTaps: true }
    MouseArea { anchors.fill: parent }
    Picture { anchors.fill: parent; source: "tables/three_wheel/art/" + root.kind + "_chart.svg" }
    Repeater {
        model: root.numbers
        PanaBox {
            objectName: modelData
            chartIndex: root.chartIndex
            x: 9 + width * Math.floor(index / root.rows)
            y: root.firstRowY + height * (index % root.rows)
            width: 53
            height: (459 - root.firstRowY) / root.rows
        }
    }
}
