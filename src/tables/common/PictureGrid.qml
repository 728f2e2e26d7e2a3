import QtQuick
import Parlour.Engine

// Rows of empty pictures of one size, for a controller to fill through `cells`.
Grid {
    id: root
    property alias count: repeater.model
    property size cellSize
    property string cellName
    readonly property var cells: Array.from({ length: repeater.count }, (_, index) => repeater.itemAt(index))

    columns: 10

    Repeater {
        id: repeater
        Picture { objectName: root.cellName; width: root.cellSize.width; height: root.cellSize.height }
    }
}
