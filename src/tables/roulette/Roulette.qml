import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

Node {
    component Chip: ChipButton {
        id: chip
        size: 70
        chosen: interactable && table.selectedCoinValue === value
        onTapped: table.SelectCoin(chip)
    }

    Roulette2DManager {
        id: table
        playerPicture: header.picture
        playerName: header.nameLabel
        musicToggle: header.musicToggle
        soundToggle: header.soundToggle
        userWalletText: header.walletLabel
        timertext: timer.label
        timerImage: stopwatch
        bottomText: statusLine
        winningText: win.label
        total_text: total.label
        strip: strip
        wheel: wheel.spinner
        ball: wheel.ball
        board: board
        mainBoardAnim: board.animator
        coin_button: [chip5, chip10, chip50, chip100, chip500, chip1000]
        newCoinPrefab: Component { StackChip {} }
    }

    Backdrop { source: "tables/roulette/art/felt.svg" }

    StatPlate { id: timer; x: 40; y: 104; width: 316; height: 88; caption: "Spin in"; labelName: "timer"; label.size: 44 }
    Picture { id: stopwatch; objectName: "stopwatch"; x: 44; y: 108; width: 78; height: 78; active: false; source: "tables/roulette/art/stopwatch.svg" }
    StatPlate { id: total; x: 40; y: 202; width: 153; caption: "Total bet"; labelName: "total"; label.text: "0" }
    StatPlate { id: win; x: 203; y: 202; width: 153; caption: "Win"; labelName: "win" }

    Well {
        x: 924; y: 104; width: 316; height: 170
        border.color: Theme.goldDark

        Caption { y: 8; width: parent.width; text: "Last numbers"; align: Text.AlignHCenter }
        Node {
            id: strip
            x: 13; y: 40
            Repeater {
                model: 10
                Rectangle {
                    x: 59 * (index % 5); y: 61 * Math.floor(index / 5)
                    width: 54; height: 54; radius: 27
                    color: Theme.night
                    border { color: index === 0 ? Theme.gold : Theme.line; width: index === 0 ? 3 : 1 }
                    Label { objectName: "past"; anchors.fill: parent; size: Theme.large; weight: Font.Bold; align: Text.AlignHCenter }
                }
            }
        }
    }

    Row {
        x: 406; y: 644
        spacing: 10
        Chip { id: chip5; value: 5 }
        Chip { id: chip10; value: 10 }
        Chip { id: chip50; value: 50 }
        Chip { id: chip100; value: 100 }
        Chip { id: chip500; value: 500 }
        Chip { id: chip1000; value: 1000 }
    }
    Button { x: 1020; y: 648; width: 220; kind: Button.Ruby; icon: "undo"; text: "Cancel Bet"; onTapped: table.Cancel_Bet() }

    // The board comes over the wheel when it zooms in, and the wheel over the board when it spins.
    RouletteWheel { id: wheel; objectName: "wheel"; z: uniformScale > 8 ? 2 : 0; manager: table; blackPanel: shade }
    RouletteBoard { id: board; objectName: "board" }
    Shade { id: shade; objectName: "shade"; z: 1; color: "#b0030611" }

    Well {
        x: 24; y: 650; z: 3; width: 356; height: 56
        radius: height / 2
        border.color: Theme.goldDark
        Label { id: statusLine; objectName: "status"; anchors { fill: parent; margins: 12 } weight: Font.DemiBold; color: Theme.goldLight; align: Text.AlignHCenter; shrinks: true }
    }
    Heading { y: 18; width: parent.width; text: "ROULETTE"; spacing: 8; align: Text.AlignHCenter }
    TableHeader { id: header; z: 3; onExitTapped: table.ExitGame() }
}
