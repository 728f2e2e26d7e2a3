import QtQuick
import Parlour.Engine
import Parlour.Foundation

SliderBase {
    id: root
    property color color: Theme.gold
    property color trackColor: Theme.well
    readonly property real fraction: Math.max(0, Math.min(1, (value - minValue) / (maxValue - minValue)))

    implicitWidth: 420
    implicitHeight: 20

    Rectangle { anchors.fill: parent; radius: height / 2; color: root.trackColor; border.color: Theme.line }
    Rectangle {
        x: 3
        y: 3
        width: (root.width - 6) * root.fraction
        height: root.height - 6
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.color, 1.35) }
            GradientStop { position: 1; color: Qt.darker(root.color, 1.2) }
        }
    }
}
