import QtQuick
import Parlour.Engine
import Parlour.Lobby
import Parlour.Cashier
import Parlour.History

// The lobby, with the cashier and the game history opened from it.
Lobby {
    id: lobby
    profile.allhistory: history.switchedButtons
    addCashButton.onTapped: cashier.addCashPage.active = true
    withdrawButton.onTapped: profile.PopUpPanelOpen(cashier.withdrawPopup)
    statementButton.onTapped: profile.PopUpPanelOpen(cashier.statementPopup)
    historyButton.onTapped: history.active = true

    Node {
        id: pages
        anchors.fill: parent
        HistoryPage { id: history }
    }
    Cashier { id: cashier; z: 1; profile: lobby.profile; pageLayer: pages }
}
