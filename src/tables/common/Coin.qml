import QtQuick
import Parlour.Engine

// The picture of a chip, named by its value. There is one in art/ for each value.
Picture {
    property int value
    property real size: 40

    objectName: "coin " + value
    width: size
    height: size
    source: value ? "tables/common/art/chip_" + value + ".svg" : ""
}
