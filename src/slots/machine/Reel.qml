import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// A drum and the window positions on it. Each reel stops a little later than the one on its left.
Node {
    id: root
    property int place
    property alias strip: drum.symbOrder
    property int rows: 3
    /// How far apart the rows of a drum of 14 tiles are seen.
    readonly property int rowPitch: 139

    objectName: "reel " + place

    SlotGroupBehavior {
        id: drum
        tileSizeY: 140
        gapY: 6
        randomStartPosition: true
        spinStartDelay: 0.07 * root.place
        addRotateTime: 0.22 * root.place
    }
    Repeater {
        model: root.rows
        RayCaster { localPosition: Qt.point(0, ((root.rows - 1) / 2 - index) * root.rowPitch) }
    }
}
