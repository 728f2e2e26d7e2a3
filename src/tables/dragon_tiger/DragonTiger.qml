import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

Node {
    id: root
    readonly property list<Item> seats: [seat1, seat2, seat3, seat4, seat5, seat6]

    DragonTigerManager {
        id: table
        reconn_Canvas: reconnecting
        timertext: clock
        show: placeBets
        stop: stopBets

        userNameText: header.nameLabel
        userWalletText: header.walletLabel
        userProfilePic: header.picture
        musicToggle: header.musicToggle
        soundToggle: header.soundToggle

        buttons: tray.chips
        btns: tray.chips
        particleSystems: tray.sparkles
        coins: tray.coins
        buttonclicked: tray.chips[0] ?? null
        betamount: "10"

        m_ColliderList: [dragonCoins, tigerCoins, tieCoins]
        m_collidertext: [dragon.total, tiger.total, tie.total]
        dragonamount: dragon.stake
        tigeramount: tiger.stake
        tieamount: tie.stake

        userprofile: player
        profiles: Array.from(root.seats, seat => seat.coinSpot)
        m_Bots: Array.from(root.seats, seat => seat.parts)
        onlineuser: crowd

        dragoncard: dragonCard
        tigerCard: tigerCard
        dragonwin: dragonWins
        tigerwin: tigerWins
        tieWin: tieWins
        draginHighlitLine: dragon.glow
        tigerHighlitLine: tiger.glow
        tieHighlitLine: tie.glow

        lastwinningsprite: ["dragon", "tiger", "tie"].map(side => "tables/dragon_tiger/art/bead_" + side + ".svg")
        lastwinningimagestoshow: strip.cells
        historyprediction: statistics
        lastwinningpredictionimagestoshow: statistics.cells
        dragonamounttext: statistics.dragon.count
        tigeramounttext: statistics.tiger.count
        tieamounttext: statistics.tie.count
        dragonpredictiontext: statistics.dragon.share
        tigerpredictiontext: statistics.tiger.share
        tiepredictiontext: statistics.tie.share
        dtpredictionslider: statistics.dragonBar
        tiepredictionslider: statistics.tieBar
    }

    component Card: Node {
        property alias faceName: face.objectName
        y: 24
        width: 94
        height: 132
        Picture { id: face; anchors.fill: parent; source: "tables/common/art/cards/back.svg" }
    }
    component CoinField: Node {
        anchors { margins: 28; topMargin: 72; bottomMargin: 66 }
    }

    TableBackdrop { source: "tables/dragon_tiger/art/table.svg"; bottomColor: "#060a1a" }
    TableHeader { id: header; onExitTapped: table.Disconnect() }
    // Beside the cards, where a toast hides nothing of the game.
    ToastPlace { x: 878; y: 4; width: 254; height: 88 }
    Card { id: dragonCard; faceName: "Dragon card"; x: 469 }
    Card { id: tigerCard; faceName: "Tiger card"; x: 717 }

    Well {
        x: 352
        y: 206
        width: 516
        height: 52
        radius: 26
        border.color: Theme.goldDark
        Caption { x: 20; height: parent.height; text: "Latest" }
        PictureGrid { id: strip; x: 84; y: 7; count: 10; spacing: 4; cellSize: "38x38"; cellName: "past outcome" }
    }
    IconButton { objectName: "statistics"; x: 876; y: 203; icon: "chart"; onTapped: table.ShowHistoryPrediction() }

    BetArea { id: dragon; text: "Dragon"; x: 176; width: 346; art: "dragon"; onTapped: table.ClickedDragon() }
    BetArea { id: tie; text: "Tie"; x: 534; width: 212; art: "tie"; artSize: 140; onTapped: table.ClickedTie() }
    BetArea { id: tiger; text: "Tiger"; x: 758; width: 346; art: "tiger"; onTapped: table.ClickedTiger() }

    CardTableChips {
        id: tray
        opacity: waiting.active ? 0 : 1
        coinSize: 120
        coinScale: 0.4
        onChipTapped: (chip, index) => {
            table.buttonclick(chip.value)
            table.clickedbutton(chip)
            table.coininstantate(index)
            table.OnButtonClickPartical(index)
        }
    }
    WaitingOverlay { id: waiting; active: clock.text === "" }

    // From here on, whatever coins fly to: they are drawn with it, and so over the table.
    Seat { id: seat1; x: 8; y: 140 }
    Seat { id: seat2; x: 8; y: 296 }
    Seat { id: seat3; x: 8; y: 452 }
    Seat { id: seat4; x: 1152; y: 140 }
    Seat { id: seat5; x: 1152; y: 296 }
    Seat { id: seat6; x: 1152; y: 452 }

    Avatar { id: player; objectName: "my seat"; x: 196; y: 610; size: 84; picture.sprite: header.picture.sprite }
    SeatPlate { anchors.horizontalCenter: player.horizontalCenter; y: 682; text: "You" }
    Node {
        id: others
        x: 1000
        y: 610
        width: 84
        height: 84

        StateAnimator { id: crowd; enabled: false; state: "bob"; duration: 0.7; loops: true }
        Rectangle { anchors.fill: parent; radius: 42; color: Theme.navyLight; border { color: Theme.gold; width: 3 } }
        Icon { x: 18; y: 16 - (crowd.enabled ? 4 * Math.sin(Math.PI * crowd.progress) : 0); name: "users"; size: 48; color: Theme.goldLight }
    }
    SeatPlate { anchors.horizontalCenter: others.horizontalCenter; y: 682; text: "Players" }

    CoinField { id: dragonCoins; objectName: "Dragon coins"; anchors.fill: dragon }
    CoinField { id: tieCoins; objectName: "Tie coins"; anchors.fill: tie }
    CoinField { id: tigerCoins; objectName: "Tiger coins"; anchors.fill: tiger }
    Label { id: clock; objectName: "timer"; x: 610; y: 50; width: 60; height: 56; size: 38; weight: Font.Black; color: Theme.goldLight; align: Text.AlignHCenter; shrinks: true }

    WinnerOverlay { id: dragonWins; objectName: "Dragon wins"; anchors.centerIn: dragon; art: "dragon"; text: "DRAGON WINS" }
    WinnerOverlay { id: tieWins; objectName: "Tie wins"; anchors.centerIn: tie; art: "tie"; artSize: 200; text: "IT'S A TIE" }
    WinnerOverlay { id: tigerWins; objectName: "Tiger wins"; anchors.centerIn: tiger; art: "tiger"; text: "TIGER WINS" }
    TableBanner { id: placeBets; objectName: "place bets"; y: 372; text: "PLACE BETS" }
    TableBanner { id: stopBets; objectName: "stop bets"; y: 372; text: "STOP BETTING"; stops: true }
    SeatPlate { id: reconnecting; x: 900; y: 28; width: 180; text: "Reconnecting…"; active: false }

    DragonTigerStatistics { id: statistics }
}
