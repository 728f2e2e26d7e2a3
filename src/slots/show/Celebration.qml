import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// A message with a fanfare: turning rays, a shower of coins, a title and one large figure. Unless its shade is
// enabled, taps and keys pass through it, and its fades hold none of them; a pop-up that opens by itself still
// waits for it.
GuiWindow {
    id: root
    property string title
    property color color: Theme.gold
    property alias controller: controller
    property alias shower: shower.active

    panel { width: 900; height: 480 }
    shade { color: "#99030611"; enabled: false }
    fader.inAnim { kind: WindowAnim.Scale; time: 0.4; ease: Eases.EaseOutBack }

    WarningMessController { id: controller; message: figure; playOpen: true; passesTaps: !root.shade.enabled }
    StateAnimator { id: turning; state: "turn"; duration: 14; loops: true }

    Picture { anchors.centerIn: parent; width: 660; height: 660; resolution: 0.6; source: "slots/show/art/rays.svg"; color: root.color; rotation: turning.progress * 360 }
    CoinFountain {
        id: shower
        localPosition: Qt.point(0, -40)
        jet { autoJump: true; coinsCount: 36; maxDelay: 2; v01: Qt.point(-480, 380); v02: Qt.point(480, 820) }
    }
    Picture { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: 170; width: 620; height: 180; source: "slots/show/art/ribbon.svg" }
    EasyTextDeformer {
        y: 20; width: parent.width; height: 200
        text: root.title
        family: Theme.font
        pixelSize: text.length > 8 ? 82 : 112
        topColor: "white"
        bottomColor: root.color
        rimColor: Qt.darker(root.color, 3.4)
        adjustSpacing: true
        spacing: 4
        useCurve: true
        handlesPositions: [Qt.point(-440, -95), Qt.point(-150, -25), Qt.point(150, -25), Qt.point(440, -95)]
    }
    Label { id: figure; objectName: "figure"; anchors { centerIn: ribbon; verticalCenterOffset: 2 } width: 380; align: Text.AlignHCenter; size: 68; weight: Font.Black; shrinks: true; outlined: true }
}
