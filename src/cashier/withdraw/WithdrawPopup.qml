import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Lobby
import Parlour.Cashier

Popup {
    id: root
    required property Profile profile

    component Purse: Well {
        property alias title: title.text
        property alias amount: amount

        width: 235
        height: 92
        Caption { id: title; x: 18; y: 12 }
        Label { id: amount; objectName: title.text; x: 18; y: 42; width: parent.width - 36; size: Theme.large + 2; weight: Font.Bold; shrinks: true }
    }

    title: "Withdraw"
    icon: "withdraw"

    WithdrawManager {
        id: withdrawals
        panel: root
        profile: root.profile
        withdrawobjs: [form, formTab.marker]
        transactionsobj: [log, logTab.marker]
        total: total.amount
        bonus: bonus.amount
        winning_wallet: winning.amount
        unutilized_wallet: unutilized.amount
        redeem_parent: options
        redeem_prefab: Button { objectName: "option"; width: 152; height: 76; kind: Button.Quiet; textSize: Theme.large }
        no_redeem_data: noOptions
        custominput: custom
        transaction_parent: list
        no_data: noRequests
    }

    Row {
        spacing: 12
        Tab { id: formTab; text: "New Withdrawal"; icon: "withdraw"; selected: true; onTapped: withdrawals.ShowWithdraw() }
        Tab { id: logTab; text: "My Requests"; icon: "history"; onTapped: withdrawals.ShowTransactions() }
    }
    Node {
        id: form
        anchors { fill: parent; topMargin: 74 }
        Row {
            spacing: 12
            Purse { id: total; title: "Total balance"; amount.color: Theme.goldLight; border.color: Theme.goldDark }
            Purse { id: winning; title: "Winnings" }
            Purse { id: bonus; title: "Bonus balance" }
            Purse { id: unutilized; title: "Unutilized" }
        }
        Heading { y: 120; size: Theme.body + 1; text: "Tap an amount to withdraw it at once" }
        ScrollView {
            y: 160
            width: parent.width + 12
            height: 166
            Grid { id: options; columns: 6; spacing: 12 }
        }
        Caption { id: noOptions; objectName: "no options"; active: false; y: 180; size: Theme.body; text: "No fixed amounts are on offer just now." }
        Heading { y: 334; size: Theme.body + 1; text: "Or enter your own amount" }
        Input { id: custom; objectName: "custom amount"; y: 374; width: 660; icon: "coins"; placeholder: "Amount in rupees"; numeric: true; decimal: true; onAccepted: withdrawals.ApplyCustomWithdraw() }
        Button { x: 676; y: 374; width: 300; kind: Button.Emerald; text: "Withdraw Now"; onTapped: withdrawals.ApplyCustomWithdraw() }
    }
    Node {
        id: log
        active: false
        anchors.fill: form
        // The tab's list comes and goes in place: the rest of a burst of taps on the tab asks for it no more.
        ScreenChange { inPlace: true }
        RowList {
            id: list
            objectName: "withdrawals"
            anchors.fill: parent
            columns: [{ title: "No.", share: 1 }, { title: "Amount", share: 2 }, { title: "Status", share: 2 }, { title: "Date", share: 2 }]
        }
        EmptyState { id: noRequests; objectName: "no withdrawals"; active: false; anchors.centerIn: parent; icon: "withdraw"; text: "You have made no withdrawals yet." }
    }
}
