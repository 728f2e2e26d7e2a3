import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// The card tables' tray of chips. Each chip has a sparkle, which shows while its animator is enabled, and its coins.
Node {
    id: root
    // A coin is `coinSize` wide before the table scales it by about `coinScale`.
    property real coinSize
    property real coinScale
    readonly property var chips: Array.from({ length: row.count }, (_, index) => row.itemAt(index))
    readonly property var sparkles: chips.map(chip => chip?.sparkle ?? null)
    readonly property var coins: chips.map(chip => chip?.pool ?? null)
    signal chipTapped(ButtonBase chip, int index)

    x: 320
    y: 614
    width: 640
    height: 96

    Well { anchors { fill: parent; topMargin: 12; bottomMargin: 12 } radius: height / 2; color: Theme.night; border { color: Theme.goldDark; width: 2 } }
    Repeater {
        id: row
        model: [10, 50, 100, 500, 1000, 5000]

        ChipButton {
            id: chip
            required property int index
            required property int modelData
            readonly property alias sparkle: sparkle
            readonly property alias pool: pool

            x: 32 + index * 100
            y: 10
            value: modelData
            chosen: uniformScale > 1 && interactable
            onTapped: root.chipTapped(chip, index)

            StateAnimator { id: sparkle; enabled: false; state: "orbit"; duration: 4; loops: true }
            ObjectPoolUtil { id: pool; coinTemplate: Coin { value: chip.value; size: root.coinSize; resolution: root.coinScale } }
            Picture {
                objectName: "sparkle " + chip.value
                anchors { fill: parent; margins: -12 }
                active: sparkle.enabled
                angle: -360 * sparkle.progress
                source: "tables/common/art/sparkles.svg"
            }
        }
    }
}
