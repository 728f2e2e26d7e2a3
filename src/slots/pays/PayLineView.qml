import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// A pay line over the reel window. The buttons of the first half of the lines stand on its left, the rest on its right.
LineBehavior {
    id: root
    property int place
    property int lineCount
    property bool hasButton
    readonly property int perSide: Math.ceil(lineCount / 2)
    readonly property color tint: Qt.hsva((place * 0.382 + 0.13) % 1, 0.58, 1, 1)

    objectName: "Line " + (place + 1)
    number: place + 1
    anchors.fill: parent
    lineInfoColor: tint
    lineInfoBGColor: Theme.navyLight

    Picture {
        id: tab
        objectName: "line button " + (root.place + 1)
        active: root.hasButton
        x: root.place >= root.perSide ? root.width + 26 : -26 - width
        y: root.place % root.perSide * height
        width: 58
        height: root.height / root.perSide
        color: root.tint

        LineButtonBehavior { spriteRenderer: tab; normalSprite: "slots/pays/art/line_off.svg"; pressedSprite: "slots/pays/art/line_on.svg" }
        ChangeTextColor { text: figure; color1: Theme.muted; color2: Theme.ink }
        Label { id: figure; anchors.centerIn: parent; text: root.place + 1; weight: Font.Black; size: Theme.small }
    }
}
