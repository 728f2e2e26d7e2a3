import QtQuick
import Parlour.Engine
import Parlour.Foundation

// Draws the engine's toast at the foot of the screen. Taps pass through it.
Node {
    objectName: "toast"
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
    width: words.width + 56
    height: words.height + 28
    z: 100
    opacity: toast.shown ? 1 : 0
    active: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 140 } }

    Rectangle { anchors.fill: parent; radius: 26; color: Theme.ivory; border { color: Theme.gold; width: 2 } }
    TextMetrics { id: oneLine; text: toast.text; font { family: Theme.font; pixelSize: Theme.body; weight: Font.DemiBold } }
    Label {
        id: words
        anchors.centerIn: parent
        width: Math.min(oneLine.advanceWidth + 8, 900)
        text: toast.text
        color: Theme.navy
        weight: Font.DemiBold
        align: Text.AlignHCenter
        wraps: true
        maxLines: 4
    }
}
