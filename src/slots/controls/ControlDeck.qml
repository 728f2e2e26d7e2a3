import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// The control panel along the foot of the scene, with the hold keys and the spin button.
Node {
    id: root
    property color color
    property JackPotBoard board
    property bool fixedLines
    property int holdCount
    property int reelWidth
    property alias controls: controls

    anchors.fill: parent

    SlotControls {
        id: controls
        saveData: true
        defAutoSpins: 10
        maxAutoSpins: 999
        spinButton: spin
        autoSpinButton: auto
        hold: hold
        linesCountText: lines.label
        lineBetSumText: lineBet.label
        totalBetSumText: totalBet.label
        winAmountText: win.label
        autoSpinsCountText: autoSpins.label
        freeSpinText: freeWord
        freeSpinCountText: freeCount

        jackPotController: root.board.controller
        miniJackpotAmountText: root.board.plaques[0].amount
        maxiJackpotAmountText: root.board.plaques[1].amount
        megaJackpotAmountText: root.board.plaques[2].amount
        miniJackPotWinPrefab: root.board.effect
        maxiJackPotWinPrefab: root.board.effect
        megaJackPotWinPrefab: root.board.effect
        miniJackPotWinPuPrefab: JackPotMessage { plaque: root.board.plaques[0] }
        maxiJackPotWinPuPrefab: JackPotMessage { plaque: root.board.plaques[1] }
        megaJackPotWinPuPrefab: JackPotMessage { plaque: root.board.plaques[2] }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 616
        width: stage.fullSize.width + 2
        height: (stage.fullSize.height + root.height) / 2 - y + 1
        gradient: Gradient {
            GradientStop { position: 0; color: root.color }
            GradientStop { position: 1; color: Qt.darker(root.color, 2.8) }
        }
        Rectangle { width: parent.width; height: 3; color: Theme.gold }
    }
    Row {
        x: 12
        y: 626
        spacing: 8
        Readout { id: lines; title: "Lines"; steps: !root.fixedLines; onLess: controls.LinesMinus_Click(); onMore: controls.LinesPlus_Click() }
        Readout { id: lineBet; title: "Line bet"; steps: true; onLess: controls.LineBetMinus_Click(); onMore: controls.LineBetPlus_Click() }
        SceneKey { objectName: "max bet"; y: 14; width: 80; height: 72; look: "tab"; text: "MAX BET"; onClicked: controls.MaxBet_Click() }
        Readout { id: totalBet; title: "Total bet"; width: 136 }
        Readout { id: win; title: "Win"; width: 216; label { color: Theme.goldLight; size: Theme.title + 4 } }
        Readout { id: autoSpins; title: "Auto spins"; steps: true; onLess: controls.AutoSpinMinus_Click(); onMore: controls.AutoSpinPlus_Click() }
        SpriteButton {
            id: auto
            objectName: "auto"
            y: 14; width: 80; height: 72
            sprite: "slots/controls/art/tab.svg"
            pressedSprite: "slots/controls/art/tab_down.svg"
            onTapped: controls.AutoSpin_Click()

            ButtonClickSound {}
            Picture { anchors.fill: parent; fit: Picture.Stretch; source: auto.pressed ? auto.pressedSprite : auto.sprite; color: auto.interactable ? "white" : "#8c8c8c" }
            Label { anchors { centerIn: parent; verticalCenterOffset: -2 } text: "AUTO"; size: Theme.small; weight: Font.Black; color: Theme.ink }
        }
    }

    ButtonBase {
        id: spin
        objectName: "spin"
        x: 1114; y: 556; width: 160; height: 160

        SpinButtonBehavior { slotControls: controls; autoText: spinHint; onClickEvent: controls.Spin_Click() }
        Picture {
            anchors.fill: parent
            source: "slots/controls/art/spin" + (spin.pressed ? "_down.svg" : ".svg")
            color: spin.interactable ? "white" : "#8c8c8c"
        }
        Label { y: 36; width: parent.width; align: Text.AlignHCenter; text: "SPIN"; size: 36; weight: Font.Black; outlined: true }
        Label { id: spinHint; objectName: "spin hint"; x: 30; y: 78; width: 100; height: 44; align: Text.AlignHCenter; wraps: true; size: Theme.small; weight: Font.DemiBold }
    }
    Picture {
        active: freeCount.text !== ""
        x: 1140; y: 410; width: 136; height: 136
        source: "slots/controls/art/badge.svg"
        Label { id: freeCount; objectName: "free spins"; x: 28; y: 28; width: 80; height: 52; align: Text.AlignHCenter; size: 44; weight: Font.Black; shrinks: true }
        Label { id: freeWord; y: 76; width: parent.width; align: Text.AlignHCenter; weight: Font.Bold; color: Theme.goldLight }
    }

    Node {
        active: root.holdCount > 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: 568
        width: root.holdCount * root.reelWidth
        height: Theme.tapSize

        HoldFeature { id: hold; multiplierText: [multiplier] }
        Repeater {
            model: root.holdCount
            SceneKey { objectName: "hold " + index; x: (index + 0.5) * root.reelWidth - width / 2; width: 140; look: "hold"; text: "HOLD"; canFixed: true }
        }
        Picture {
            x: -200; y: -262; width: 136; height: 136
            source: "slots/controls/art/badge.svg"
            Label { x: 40; y: 36; text: "×"; size: Theme.title; weight: Font.Black }
            Label { id: multiplier; objectName: "hold multiplier"; x: 64; y: 27; size: 44; weight: Font.Black }
            Label { y: 76; width: parent.width; align: Text.AlignHCenter; text: "Hold bet"; size: Theme.small; weight: Font.Bold; color: Theme.goldLight }
        }
    }
}
