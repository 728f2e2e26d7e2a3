import QtQuick
import Parlour.Engine
import Parlour.Foundation

// Draws the engine's toast in the place that the scene sets aside for it, or else at the foot of the screen.
// Taps pass through it.
Node {
    readonly property Item place: toast.place
    // A scene's place is a tight one, so what goes in it is a little smaller.
    readonly property int textSize: place ? Theme.small : Theme.body
    readonly property int padding: place ? 32 : 56
    // Worked out again at each showing, since the window may have been resized since the last.
    readonly property point spot: {
        toast.shown;
        return place ? place.mapToItem(parent, place.width / 2, place.height / 2) : Qt.point(parent.width / 2, parent.height - 20 - height / 2);
    }

    objectName: "toast"
    x: spot.x - width / 2
    y: spot.y - height / 2
    width: words.width + padding
    height: words.height + 28
    z: 100
    opacity: toast.shown ? 1 : 0
    active: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 140 } }

    Rectangle { anchors.fill: parent; radius: 26; color: Theme.ivory; border { color: Theme.gold; width: 2 } }
    TextMetrics { id: oneLine; text: toast.text; font { family: Theme.font; pixelSize: textSize; weight: Font.DemiBold } }
    Label {
        id: words
        anchors.centerIn: parent
        width: Math.min(oneLine.advanceWidth + 8, place ? place.width - padding : 900)
        text: toast.text
        size: textSize
        color: Theme.navy
        weight: Font.DemiBold
        align: Text.AlignHCenter
        wraps: true
        maxLines: 4
    }
}
