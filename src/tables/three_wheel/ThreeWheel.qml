import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

Node {
    component Chip: ChipButton {
        property int place
        size: 60
        chosen: table.betValue === value
        onTapped: table.ClickOnCoinBtn(place)
    }

    TripleGameManager {
        id: table
        playerPicture: header.picture
        playerName: header.nameLabel
        musicToggle: header.musicToggle
        soundToggle: header.soundToggle
        scoreText: header.walletLabel
        timertext: timer.label
        roundsText: round.label
        totalBetText: total
        board: board
        coinButtons: [chip5, chip10, chip50, chip100, chip500, chip1000]
        betColors: ["#b4bccc", "#79b4ff", "#3fd08c", "#ff8590", "#c49bff", "#ffb347"]
        singleChartAnim: singleChart.animator
        doubleChartAnim: doubleChart.animator
        wheelManager: wheels.manager
        tripleNumber: wheels.result
        hWinning: wheels.digits
        highlitobject: wheels.highlights
        pinImage: wheels.pin
        pinSprites: ["tables/three_wheel/art/pin.svg", "tables/three_wheel/art/pin_lit.svg"]
        strip: strip
        history: history
        bigHistoryTemplate: Component {
            Popup {
                z: 21
                height: 560
                title: "Past results"
                icon: "history"
                onCloseTapped: table.closeBigHistory()
                Grid {
                    rows: 6
                    flow: Grid.TopToBottom
                    columnSpacing: 26
                    rowSpacing: 14
                    Repeater { model: 18; DigitRow { width: 308; height: 58; size: Theme.large } }
                }
            }
        }
    }

    Backdrop { source: "tables/three_wheel/art/hall.svg" }
    Heading { y: 14; width: parent.width; text: "THREE WHEEL"; spacing: 6; align: Text.AlignHCenter }

    Well {
        x: 10; y: 448; width: 422; height: 94
        border.color: Theme.goldDark
        Caption { y: 8; width: parent.width; text: "Last digits"; align: Text.AlignHCenter }
        Node {
            id: strip
            x: 9; y: 42
            Repeater {
                model: 10
                Rectangle {
                    x: 40.7 * index; width: 38; height: 38; radius: 19
                    color: index === 0 ? Theme.gold : Theme.navyLight
                    Label { objectName: "past"; anchors.fill: parent; weight: Font.Bold; color: index === 0 ? Theme.ink : Theme.ivory; align: Text.AlignHCenter }
                }
            }
        }
    }
    Well {
        x: 848; y: 448; width: 422; height: 94
        border.color: Theme.goldDark
        Node {
            id: history
            x: 7; y: 6
            Repeater { model: 6; DigitRow { x: 175 * Math.floor(index / 3); y: 28 * (index % 3); width: 168; height: 26 } }
        }
        IconButton { objectName: "more history"; x: 358; y: 17; icon: "history"; onTapped: table.openBigHistory() }
    }

    Node {
        id: board
        anchors.fill: parent

        SetPanaScript { id: panas }
        DigitWheels { id: wheels; objectName: "wheels"; localPosition: "0,84"; z: uniformScale > 0.5 ? 10 : 0; blackImage: dimmer }
        PanaChart { id: singleChart; x: 10; y: 81; transformOrigin: Item.TopLeft; kind: "single"; chartIndex: 1; numbers: panas.singlePanas; firstRowY: 63 }
        PanaChart {
            id: doubleChart
            x: 722; y: 81
            transformOrigin: Item.TopRight
            kind: "double"
            chartIndex: 2
            numbers: panas.doublePanas
            firstRowY: 89
            Repeater {
                model: 10
                Button {
                    objectName: "line " + text
                    x: 11 + 53 * index; y: 40; width: 49; height: 47
                    radius: 10
                    text: (index + 1) % 10
                    TripleLineBetController {}
                }
            }
        }
        Repeater { model: 10; DigitBox { objectName: (index + 1) % 10; x: 153 + 98 * index; y: 638 } }

        StatPlate { id: round; x: 10; y: 639; width: 132; caption: "Draw"; labelName: "draw" }
        StatPlate { id: timer; x: 1138; y: 639; width: 132; caption: "Spin in"; labelName: "timer" }
        Well {
            x: 10; y: 562; width: 300; height: 56
            radius: height / 2
            border.color: Theme.goldDark
            Label { id: total; objectName: "total"; anchors { fill: parent; margins: 12 } size: Theme.large; weight: Font.Bold; color: Theme.goldLight; align: Text.AlignHCenter; shrinks: true }
        }
        Row {
            x: 356; y: 560
            spacing: 22
            Chip { id: chip5; place: 0; value: 5 }
            Chip { id: chip10; place: 1; value: 10 }
            Chip { id: chip50; place: 2; value: 50 }
            Chip { id: chip100; place: 3; value: 100 }
            Chip { id: chip500; place: 4; value: 500 }
            Chip { id: chip1000; place: 5; value: 1000 }
        }
        Button {
            x: 874; y: 560; width: 196
            kind: table.clickSpecificCancleBet ? Button.Gold : Button.Quiet
            icon: "undo"
            text: "Cancel One"
            onTapped: table.ClickOnCancelSpecificBtn()
        }
        Button { x: 1082; y: 560; width: 188; kind: Button.Ruby; icon: "trash"; text: "Cancel All"; onTapped: table.ClickOnCancleBetBtn() }

        // Taps pass through it.
        Node {
            id: dimmer
            objectName: "dimmer"
            anchors.centerIn: parent
            z: 9
            width: stage.fullSize.width + 2
            height: stage.fullSize.height + 2
            active: false
            Rectangle { anchors.fill: parent; color: "#b0030611" }
        }
    }

    TripleZestExit { id: exit }
    TableHeader { id: header; onExitTapped: exit.ClickOnExitBtn() }
    // Over the end of the title, clear of the pointer even while the wheels are zoomed in.
    ToastPlace { x: 676; y: 6; width: 458; height: 60 }
    Shade { objectName: "Blackin"; z: 20 }
}
