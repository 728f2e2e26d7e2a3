import QtQuick
import Parlour.Engine
import Parlour.Foundation

// A titled panel in the middle of the screen, hidden at first. Its children fill the room below the title.
// Components that should wake when it opens can be declared among them.
Panel {
    id: root
    default property alias content: body.data
    property string title
    property string icon
    property alias closeButton: closeButton
    // For a pop-up that is simply shown, without PopUpUtil and its backdrop.
    property bool shaded: false
    signal closeTapped

    anchors.centerIn: parent
    width: 1040
    height: 640
    active: false
    // Takes the keyboard from the field that it covers, which could otherwise be edited unseen.
    onVisibleChanged: focus = visible

    data: [
        Shade { z: -1; active: true; color: root.shaded ? Theme.shade : "transparent" },
        ScreenChange { popUp: true },
        Icon { x: Theme.margin; y: 26; size: 34; name: root.icon; color: Theme.gold },
        Heading { x: Theme.margin + (root.icon ? 48 : 0); width: root.width - x - 100; height: 86; size: Theme.large + 2; text: root.title },
        IconButton { id: closeButton; objectName: "close"; icon: "close"; x: root.width - width - 20; y: 14; onTapped: root.closeTapped() },
        Rectangle { x: Theme.margin; y: 85; width: root.width - 2 * x; height: 1; color: Theme.line },
        Node { id: body; anchors { fill: parent; margins: Theme.margin; topMargin: 106; bottomMargin: 26 } }
    ]
}
