import QtQuick
import Parlour.Engine
import Parlour.Tables

// The double-zero layout. The bet codes are listed in docs/protocol/wheel_tables.md.
Node {
    id: root
    property alias animator: animator
    readonly property real eased: Math.sin(animator.progress * Math.PI / 2)
    readonly property real zoom: animator.state === "mainPlayingBoard" ? eased : animator.state ? 1 - eased : 0

    width: 1060
    height: 276
    uniformScale: 1 + 0.18 * zoom
    localPosition: Qt.point(0, -124 + 22 * zoom)

    StateAnimator { id: animator; enabled: false; duration: 0.5; holdsTaps: true }
    Picture { anchors.fill: parent; source: "tables/roulette/art/board.svg"; resolution: 1.18 }

    RouletteCell { code: -1; x: 10; y: 4; width: 58; height: 84 }
    RouletteCell { code: 0; x: 10; y: 88; width: 58; height: 84 }
    Repeater {
        model: 36
        RouletteCell { code: index + 1; x: 68 + 76 * Math.floor(index / 3); y: 116 - 56 * (index % 3) }
    }
    Repeater {
        model: 3
        RouletteCell { code: 37 + index; x: 68 + 304 * index; y: 172; width: 304; height: 50 }
    }
    Repeater {
        model: [40, 42, 44, 45, 43, 41]
        RouletteCell { code: modelData; x: 68 + 152 * index; y: 222; width: 152; height: 50 }
    }
    Repeater {
        model: 3
        RouletteCell { code: 46 + index; x: 980; y: 116 - 56 * index }
    }
}
