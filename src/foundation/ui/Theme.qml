pragma Singleton
import QtQuick

// A card room at night: deep navy, emerald felt, warm gold, ivory type.
QtObject {
    readonly property color night: "#070d1f"
    readonly property color navy: "#0f1b3a"
    readonly property color navyLight: "#1d3061"
    readonly property color line: "#33487f"
    readonly property color felt: "#0b5a41"
    readonly property color emerald: "#17a673"
    readonly property color emeraldLight: "#5fe0a8"
    readonly property color gold: "#e9b949"
    readonly property color goldLight: "#ffe9a3"
    readonly property color goldDark: "#a9741c"
    readonly property color ruby: "#d2394b"
    readonly property color rubyLight: "#ff8f95"
    readonly property color ivory: "#f7f1e1"
    readonly property color muted: "#a4b1d1"
    readonly property color ink: "#2b1a04"
    readonly property color well: "#b3050a19"
    readonly property color shade: "#c8030611"

    readonly property string font: "Inter"
    readonly property int small: 18
    readonly property int body: 21
    readonly property int large: 26
    readonly property int title: 32
    readonly property int huge: 48

    readonly property int radius: 14
    readonly property int panelRadius: 24
    readonly property int gap: 16
    readonly property int margin: 32
    readonly property int tapSize: 56
}
