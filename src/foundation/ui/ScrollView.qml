import QtQuick
import Parlour.Engine
import Parlour.Foundation

// Scrolls its one child, along whichever axes the child is larger.
ScrollViewBase {
    id: root
    default property alias content: view.flickableData
    property alias view: view

    onVerticalPositionRequested: position => view.contentY = position * Math.max(0, view.contentHeight - view.height)

    data: [
        Flickable {
            id: view
            anchors.fill: parent
            clip: true
            contentWidth: contentItem.childrenRect.width
            contentHeight: contentItem.childrenRect.height
            flickableDirection: Flickable.AutoFlickIfNeeded
            boundsBehavior: Flickable.StopAtBounds
        },
        ScrollMark { view: view }
    ]
}
