import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// The winner's emblem in a burst of light.
PopIn {
    id: root
    property string art
    property int artSize: 300
    property alias text: words.text

    width: 440
    height: 440

    StateAnimator { id: turning; state: "turn"; duration: 16; loops: true }
    Picture { anchors.fill: parent; angle: -360 * turning.progress; source: "tables/dragon_tiger/art/burst.svg" }
    Picture { anchors { centerIn: parent; verticalCenterOffset: -24 } width: root.artSize; height: width; source: "tables/dragon_tiger/art/" + root.art + ".svg" }
    Picture {
        y: 318
        width: root.width
        height: width * 3 / 16
        source: "tables/common/art/ribbon_ruby.svg"
        Label { id: words; anchors { centerIn: parent; verticalCenterOffset: -5 } size: Theme.title; weight: Font.Black; color: Theme.goldLight; outlined: true }
    }
}
