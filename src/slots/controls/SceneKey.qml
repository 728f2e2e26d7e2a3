import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// A key of the control panel, worked through the touch pad.
Picture {
    id: root
    /// A picture in art/, which has a "_down" twin.
    property string look: "key"
    property string text
    property string icon
    property alias canFixed: key.canFixed
    signal clicked

    width: Theme.tapSize
    height: Theme.tapSize
    fit: Picture.Stretch
    color: key.interactable ? "white" : "#8c8c8c"

    SceneButton {
        id: key
        spriteRenderer: root
        normalSprite: "slots/controls/art/" + root.look + ".svg"
        pressedSprite: "slots/controls/art/" + root.look + "_down.svg"
        onClickEvent: { sound.PlayClip(); root.clicked() }
    }
    PlaySound { id: sound }
    Icon { anchors { centerIn: parent; verticalCenterOffset: -2 } name: root.icon; color: Theme.ink; size: 26 }
    Label { anchors { fill: parent; bottomMargin: 4 } text: root.text; align: Text.AlignHCenter; wraps: true; size: Theme.small; weight: Font.Black; color: Theme.ink }
}
