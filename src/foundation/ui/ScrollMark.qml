import QtQuick
import Parlour.Foundation

// Shows where a view stands in content that is taller than it. Lay it beside the view, not inside.
Rectangle {
    required property Flickable view

    visible: view.visibleArea.heightRatio < 0.999
    x: view.x + view.width - width
    y: view.y + Math.max(0, Math.min(1, view.visibleArea.yPosition / (1 - view.visibleArea.heightRatio) || 0)) * (view.height - height)
    width: 5
    height: Math.max(32, view.visibleArea.heightRatio * view.height)
    radius: 3
    color: Theme.gold
    opacity: 0.6
}
