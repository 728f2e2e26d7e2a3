import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// The scene that all machines share. A machine fills in its data; see docs/slot_machines.md.
Node {
    id: root

    property string title
    /// The folder of the machine's backdrop.svg, cabinet.svg and symbols.
    property string art
    property string music
    property color accent
    property color deckColor
    property color drumShade
    /// Each reel's symbol ids.
    property var strips: []
    /// Each line's rows, counted from the top. With none, every possible line is played.
    property var lineRows: []
    property int reelWidth: 164
    property bool lineButtons: false
    property bool holdButtons: false
    /// The pay table's rules page: { sprite, heading, text } for each feature.
    property var features: []
    /// The least and the most coins in a chest.
    property var chestCoins: [0, 0]
    readonly property int levelUpReward: 3000

    property alias machine: machine
    property alias lines: lines
    property alias controls: deck.controls
    property alias player: player
    property alias events: events

    function symbol(name) { return art + "/" + name + ".svg" }

    TouchPad {}
    BackButton {}
    SoundMaster { music: root.music; musicVolumeMult: 0.8 }
    SlotPlayer { id: player; saveData: true; levelUpReward: root.levelUpReward }
    SlotEvents { id: events; chestsPrefab: ChestWindow { coins: root.chestCoins } }
    WinController { id: wins; linesController: lines; lineWinShowTime: 3 }
    SlotController {
        id: machine
        controls: deck.controls
        winController: wins
        menuController: topBar.menu
        slotTilesCount: 14
        tilePrefab: SlotSymbol {
            sR: face
            IconSpriteDeformerMesh { id: face; anchors.centerIn: parent; width: 140; height: 140; effect: 700 }
        }
        particlesStars: WinSparkles { width: root.reelWidth; color: root.accent }
        bigWinPrefab: Celebration { objectName: "big win"; title: "BIG WIN"; color: root.accent }
        topJumpTarget: jumpTop
        bottomJumpTarget: jumpBottom
        spinSound: "Audio/Slots/reels.wav"
        inRotType: Eases.EaseOutSine
        inRotTime: 0.22
        mainRotateType: Eases.EaseOutSine
        mainRotateTime: 1.3
        outRotType: Eases.EaseOutBack
        outRotAngle: 5
        useLineBetFreeSpinMultiplier: false
        useMiniJacPot: true
        useMaxiJacPot: true
        useMegaJacPot: true
    }

    DailyRewardController { startFromZeroDayReward: true }
    DailyRewardGUIController { showOnlyAtStart: false; dailyRewardPUPrefab: DailyRewardWindow { payee: player } }
    DailySpinController {
        controls: deck.controls
        onTimePassEvent: {
            deck.controls.AddFreeSpins(1)
            gui.controller.ShowMessage("Daily spin", "Your free spin for today is ready.", 2.5)
        }
    }

    Backdrop { source: root.art + "/backdrop.svg" }
    Picture { anchors.centerIn: reelWindow; width: reelWindow.width + 80; height: reelWindow.height + 60; source: root.art + "/cabinet.svg" }

    Node {
        id: reelWindow
        anchors.horizontalCenter: parent.horizontalCenter
        y: 164
        width: root.strips.length * root.reelWidth
        height: 420

        Node {
            anchors.fill: parent
            clip: true
            Repeater {
                model: root.strips
                Reel { x: index * width; width: root.reelWidth; height: reelWindow.height; place: index; strip: modelData }
            }
        }
        DrumShade { width: parent.width; shade: root.drumShade }
        DrumShade { width: parent.width; shade: root.drumShade; anchors.bottom: parent.bottom; rotation: 180 }

        LinesController {
            id: lines
            slot: reelWindow
            controls: deck.controls
            createAllPossibleLines: root.lineRows.length === 0
            burnLinesAtStart: false
            winTextPrefab: LineWinText {}
        }
        Repeater {
            model: root.lineRows
            PayLineView { place: index; rows: modelData; lineCount: root.lineRows.length; hasButton: root.lineButtons }
        }
    }

    SlotTopBar {
        id: topBar
        title: root.title
        accent: root.accent
        onPayTableWanted: gui.controller.ShowPopUpByDescription("pay table")
        onLevelWanted: gui.controller.ShowPopUpByDescription("level")
    }
    ControlDeck {
        id: deck
        color: root.deckColor
        board: board
        fixedLines: root.lineRows.length === 0
        holdCount: root.holdButtons ? root.strips.length : 0
        reelWidth: root.reelWidth
    }
    JackPotBoard { id: board; anchors.horizontalCenter: parent.horizontalCenter; y: 90 }

    Node {
        anchors.fill: parent
        Node { id: jumpTop; localPosition: Qt.point(0, 150) }
        Node { id: jumpBottom; localPosition: Qt.point(82, -315) }
    }

    GuiFrame {
        id: gui
        controller.messageWindowPrefab: MessageWindow {}
        controller.popUpPrefabs: [
            PopUpPrefab { description: "pay table"; PayTableWindow { features: root.features; listsLines: root.lineRows.length > 0 } },
            PopUpPrefab { description: "level"; LevelWindow { reward: root.levelUpReward } }
        ]
    }
}
