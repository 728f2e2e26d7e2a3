import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// Darkens the drums where they turn away behind the window's edge.
Rectangle {
    id: root
    property color shade

    height: 46
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.alpha(root.shade, 0.8) }
        GradientStop { position: 0.4; color: Qt.alpha(root.shade, 0.25) }
        GradientStop { position: 1; color: Qt.alpha(root.shade, 0) }
    }
}
