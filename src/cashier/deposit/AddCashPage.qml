import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Cashier

// The plans, the custom amount, the order summary and the purchase list. Its pop-ups are in Cashier.qml.
Page {
    id: root
    required property PaymentManager payments
    readonly property var addCashObjects: [plans, addCashTab.marker]
    readonly property var purchaseObjects: [purchases, purchasesTab.marker]
    property alias chipGrid: chipGrid
    property alias customInput: custom
    property alias summary: summary
    property alias paidLabel: paid.value
    property alias bonusLabel: bonus.value
    property alias creditedLabel: credited.value
    property alias purchaseList: list
    property alias noPurchases: empty
    signal cryptoTapped

    component Line: Item {
        property alias title: title.text
        property alias value: value

        width: parent.width
        height: 46
        Caption { id: title; height: parent.height; size: Theme.body }
        Label { id: value; objectName: title.text; x: 130; width: parent.width - x; height: parent.height; align: Text.AlignRight; size: Theme.large; weight: Font.Bold; shrinks: true }
    }

    title: "Add Cash"
    header: [
        Tab { id: addCashTab; text: "Choose Amount"; icon: "coins"; selected: true; onTapped: root.payments.ClickAddCashButton() },
        Tab { id: purchasesTab; text: "Purchases"; icon: "history"; onTapped: root.payments.ClickPurchaseTransactionsButton() }
    ]

    Node {
        id: plans
        anchors.fill: parent
        Panel {
            width: 832
            height: parent.height
            Heading { x: 28; y: 22; size: Theme.body + 1; text: "Pick a plan" }
            ScrollView {
                x: 28
                y: 62
                width: 788
                height: 400
                Grid { id: chipGrid; columns: 4; spacing: 10 }
            }
            Heading { x: 28; y: 472; size: Theme.body + 1; text: "Or enter your own amount" }
            Input { id: custom; objectName: "custom amount"; x: 28; y: 512; width: 540; icon: "coins"; placeholder: "Amount in rupees"; numeric: true; onAccepted: root.payments.CustomPayment() }
            Button { x: 584; y: 512; width: 220; text: "Continue"; onTapped: root.payments.CustomPayment() }
        }
        Panel {
            x: 852
            width: 380
            height: 400
            Heading { x: 28; y: 22; size: Theme.body + 1; text: "Your order" }
            EmptyState { active: !summary.active; anchors.centerIn: parent; width: 320; icon: "coins"; text: "Pick a plan to see its bonus." }
            Node {
                id: summary
                active: false
                anchors { fill: parent; margins: 28; topMargin: 76 }
                Column {
                    width: parent.width
                    spacing: 8
                    Line { id: paid; title: "You pay" }
                    Line { id: bonus; title: "Bonus"; value.color: Theme.emeraldLight }
                    Rectangle { width: parent.width; height: 1; color: Theme.line }
                    Line { id: credited; title: "You get"; value { color: Theme.goldLight; size: Theme.title + 4 } }
                }
                Button { anchors.bottom: parent.bottom; width: parent.width; height: 68; kind: Button.Emerald; textSize: Theme.large - 2; text: "Pay Now"; onTapped: root.payments.OpenPopUP() }
            }
        }
        Panel {
            x: 852
            y: 420
            width: 380
            height: parent.height - y
            Heading { x: 28; y: 22; size: Theme.body + 1; text: "Prefer crypto?" }
            Caption { x: 28; y: 54; text: "Get a pay address for any amount." }
            Button { x: 28; y: 92; width: 324; kind: Button.Quiet; icon: "qr"; text: "Crypto Gateway"; onTapped: root.cryptoTapped() }
        }
    }
    Panel {
        id: purchases
        active: false
        anchors.fill: parent
        // The tab's list comes and goes in place: the rest of a burst of taps on the tab asks for it no more.
        ScreenChange { inPlace: true }
        RowList {
            id: list
            objectName: "purchases"
            anchors { fill: parent; margins: 24 }
            columns: [{ title: "Order", share: 1 }, { title: "Amount", share: 1 }, { title: "Date", share: 1 }, { title: "Status", share: 1 }]
        }
        EmptyState { id: empty; objectName: "no purchases"; active: false; anchors.centerIn: parent; icon: "wallet"; text: "You have not added any cash yet." }
    }
}
