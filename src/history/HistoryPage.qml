import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.History

Page {
    // The buttons that the game on/off record can name; it has no key for Andar Bahar Plus.
    readonly property list<Node> switchedButtons: [aviatorButton, dragonTigerButton, rouletteButton, andarBaharButton, teenPattiButton,
                                                    jackpotTeenPattiButton, pointRummyButton, poolRummyButton, dealRummyButton, pokerButton,
                                                    bacarateButton, redVsBlackButton, colorPredictionButton, colorPredictionVerticalButton,
                                                    carRouletteButton, animalRouletteButton, sevenUpDownButton, jhandiMundaButton, headTailsButton]

    title: "Game History"

    GameHistory {
        id: history
        m_allChild: strip.children
        m_Gameselection: stripView
        gameTitle: gameTitle
        colorPreTime: verticalNote
        myhistoryobjects: list
        noDataPanel: empty
    }

    Panel {
        width: 340
        height: parent.height
        ScrollView {
            id: stripView
            anchors { fill: parent; margins: 12 }
            Column {
                id: strip
                padding: 12
                spacing: 4
                GameButton { id: aviatorButton; objectName: "Aviator"; text: "Aviator"; icon: "send" }
                GameButton { id: dragonTigerButton; objectName: "dragon_tiger"; text: "Dragon vs Tiger" }
                GameButton { objectName: "andar_bahar_plus"; text: "Andar Bahar Plus" }
                GameButton { id: rouletteButton; objectName: "roulette"; text: "Roulette"; icon: "wheel" }
                GameButton { id: andarBaharButton; objectName: "andar_bahar"; text: "Andar Bahar" }
                GameButton { id: teenPattiButton; objectName: "teen_patti"; text: "Teen Patti" }
                GameButton { id: jackpotTeenPattiButton; objectName: "jackpot_teen_patti"; text: "Jackpot Teen Patti"; icon: "trophy" }
                GameButton { id: pointRummyButton; objectName: "point_rummy"; text: "Point Rummy" }
                GameButton { id: poolRummyButton; objectName: "pool_rummy"; text: "Pool Rummy" }
                GameButton { id: dealRummyButton; objectName: "deal_rummy"; text: "Deal Rummy" }
                GameButton { id: pokerButton; objectName: "poker"; text: "Poker" }
                GameButton { id: bacarateButton; objectName: "bacarate"; text: "Baccarat" }
                GameButton { id: redVsBlackButton; objectName: "red_vs_black"; text: "Red & Black" }
                GameButton { id: colorPredictionButton; objectName: "color_prediction"; text: "Color Prediction"; icon: "grid" }
                GameButton { id: colorPredictionVerticalButton; objectName: "color_prediction_vertical"; text: "Color Vertical"; icon: "grid" }
                GameButton { id: carRouletteButton; objectName: "car_roulette"; text: "Car Roulette"; icon: "wheel" }
                GameButton { id: animalRouletteButton; objectName: "animal_roulette"; text: "Animal Roulette"; icon: "wheel" }
                GameButton { id: sevenUpDownButton; objectName: "seven_up_down"; text: "Seven Up Down"; icon: "seven" }
                GameButton { id: jhandiMundaButton; objectName: "jhandi_munda"; text: "Jhandi Munda"; icon: "seven" }
                GameButton { id: headTailsButton; objectName: "head_tails"; text: "Head & Tail"; icon: "coins" }
            }
        }
    }
    Panel {
        anchors { fill: parent; leftMargin: 360 }
        Heading { id: gameTitle; objectName: "game title"; x: 28; height: 76; size: Theme.large }
        Caption { id: verticalNote; objectName: "vertical note"; active: false; anchors { right: parent.right; rightMargin: 28 } height: 76; text: "Bets of both colour tables" }
        RowList {
            id: list
            objectName: "bets"
            anchors { fill: parent; margins: 24; topMargin: 76 }
            columns: [{ title: "No.", share: 1 }, { title: history.bettext, share: 2 }, { title: "Result (commission)", share: 3 },
                      { title: "Date", share: 2 }]
        }
        EmptyState { id: empty; objectName: "no bets"; active: false; anchors.centerIn: list; icon: "history"; text: "There are no bets to show for this game." }
    }
}
