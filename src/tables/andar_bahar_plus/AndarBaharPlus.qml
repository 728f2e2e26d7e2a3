import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

Node {
    AndarBaharPlusManager {
        id: table
        timer_text: clock
        timerFillController: countdown
        showwaitanim: waiting
        showstop: banner
        stoptext: banner.label

        userName: header.nameLabel
        userPicture: header.picture
        userWallet: header.walletLabel
        userWinAmount: lastWin
        soundToggle: header.soundToggle
        musicToggle: header.musicToggle

        coin_btn: tray.chips
        m_buttonAnimator: tray.sparkles
        m_coins: tray.coins

        m_BetButton: board.areas
        m_AllHightlights: board.highlights
        highlight_card: board.ranks
        history_images: history.cells

        middle_card: mainReel.animation
        andar_animate_card: andarReel.animation
        bahar_animate_card: baharReel.animation
        modelAnimation: dealing
    }
    TimerFillController { id: countdown; timerImage: ring }

    TableBackdrop { source: "tables/andar_bahar_plus/art/table.svg"; bottomColor: "#2c1508" }
    TableHeader { id: header; togglesMute: true; onExitTapped: table.Disconnect() }
    // Beside the cards, where a toast hides nothing of the game.
    ToastPlace { x: 902; y: 4; width: 230; height: 88 }

    Picture { x: 380; width: 520; height: 212; source: "tables/andar_bahar_plus/art/cabinet.svg" }
    CardReel { id: andarReel; title: "Andar"; x: 412; ink: "#8fb6ff" }
    CardReel { id: mainReel; title: "Main"; x: 576; ink: Theme.gold }
    CardReel { id: baharReel; title: "Bahar"; x: 740; ink: Theme.rubyLight }
    Node {
        // Cards stream from the main reel to both sides.
        objectName: "dealing"
        anchors.fill: mainReel
        active: false

        StateAnimator { id: dealing; state: "deal"; duration: 0.5; loops: true }
        Repeater {
            model: [-1, 1]
            Picture {
                required property int modelData
                width: 30
                height: 42
                localPosition: Qt.point(modelData * (66 + 34 * dealing.progress), -16)
                angle: -90 * modelData * dealing.progress
                opacity: Math.sin(Math.PI * dealing.progress)
                source: "tables/common/art/cards/back.svg"
            }
        }
    }

    Well {
        x: 40
        y: 106
        width: 326
        height: 102
        border.color: Theme.goldDark
        Caption { x: 18; y: 8; text: "Latest main cards" }
        Item {
            // Only the corner of each card shows, as in a hand.
            x: 18
            y: 36
            width: 290
            height: 56
            clip: true
            PictureGrid { id: history; count: 10; spacing: -91; cellSize: "120x168"; cellName: "past card" }
        }
    }
    Well {
        x: 1050
        y: 114
        width: 190
        height: 86
        border.color: Theme.goldDark
        Icon { x: 14; y: 23; size: 40; name: "trophy"; color: Theme.gold }
        Caption { x: 66; y: 12; text: "You won" }
        Heading { id: lastWin; objectName: "last win"; x: 66; y: 38; width: 114; height: 36; size: Theme.large; text: "0.00"; shrinks: true }
    }
    Rectangle {
        x: 918
        y: 100
        width: 114
        height: 114
        radius: 57
        color: Theme.night
        border { color: Theme.gold; width: 3 }
        RingPicture { id: ring; objectName: "ring"; anchors { fill: parent; margins: 7 } thickness: 9 }
        Label { id: clock; objectName: "timer"; anchors.centerIn: parent; width: 64; size: 40; weight: Font.Black; color: Theme.goldLight; align: Text.AlignHCenter; shrinks: true }
    }

    CardTableChips { id: tray; opacity: waiting.active ? 0 : 1; coinSize: 1.7; coinScale: 24; onChipTapped: (chip, index) => table.ButtonSelect(index) }
    AndarBaharBoard { id: board }
    WaitingOverlay { id: waiting; onActiveChanged: if (!active) table.PlaceBetPopup() }
    TableBanner { id: banner; objectName: "banner"; y: 372; stops: text === "STOP BET" }
}
