import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

Node {
    id: root
    property alias controller: controller
    readonly property list<JackPotPlaque> plaques: [mini, maxi, mega]
    /// What is put under the board while a jackpot is shown.
    readonly property Component effect: Node {
        JackPotWin { jackPotAmountTemp: copy }
        Label { id: copy; objectName: "won amount"; align: Text.AlignRight; size: Theme.large; weight: Font.Black; shrinks: true }
    }

    width: 732
    height: 50

    JackPotController {
        id: controller
        jackPotTitle: root.plaques[wonIndex].title
        jackPotAmount: root.plaques[wonIndex].amount
        coinsFountains: [leftFountain.jet, rightFountain.jet]
        winRenderers: [halo]
    }
    Picture {
        id: halo
        objectName: "jackpot halo"
        active: false
        anchors.centerIn: root.plaques[controller.wonIndex]
        width: 380; height: 140
        fit: Picture.Stretch
        source: "slots/show/art/glow.svg"
    }
    JackPotPlaque { id: mini; name: "MINI"; color: "#7df0b4" }
    JackPotPlaque { id: mega; name: "MEGA"; color: "#ffd04d"; x: 248 }
    JackPotPlaque { id: maxi; name: "MAXI"; color: "#7fd0ff"; x: 496 }
    CoinFountain { id: leftFountain; localPosition: Qt.point(-470, -380); jet { v01: Qt.point(-120, 600); v02: Qt.point(320, 960) } }
    CoinFountain { id: rightFountain; localPosition: Qt.point(470, -380); jet { v01: Qt.point(-320, 600); v02: Qt.point(120, 960) } }
}
