import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Lobby
import Parlour.Cashier

// The cashier's pop-ups, which lie over the lobby's dimming backdrop, and the add-cash page, which lies under it.
Node {
    id: root
    required property Profile profile
    required property Item pageLayer
    property alias addCashPage: page
    property alias withdrawPopup: withdraw
    property alias statementPopup: statement

    anchors.fill: parent

    AddCashPage {
        id: page
        parent: root.pageLayer
        payments: payments
        onCryptoTapped: crypto.active = true

        PaymentManager {
            id: payments
            add_cash_panel_obj: page.addCashObjects
            transaction_panel_obj: page.purchaseObjects
            content: page.chipGrid
            prefab: PlanChip {}
            custom: page.customInput
            finalpanel: page.summary
            principal: page.paidLabel
            bonus: page.bonusLabel
            newamount: page.creditedLabel
            dialogue: methods
            automatic_button: methods.gatewayButton
            uSDTManual: usdt.controller
            manual_panel: manual
            qr_code_image: manual.qrCode
            utr_inputfield: manual.utrInput
            manual_ss_img: manual.screenshot.picture
            manual_ss_logo: manual.screenshot.hint
            transaction_parent: page.purchaseList
            no_transactions: page.noPurchases
        }
    }
    PaymentMethodsPopup {
        id: methods
        title: "How would you like to pay ₹" + payments.manual_amount + "?"
        onCloseTapped: root.profile.PopUpPanelClose(methods)
        gatewayButton.onTapped: root.profile.PopUpPanelClose(methods)
        manualButton.onTapped: { root.profile.PopUpPanelClose(methods); payments.OpenManual() }
        usdtButton.onTapped: { root.profile.PopUpPanelClose(methods); usdt.active = true }
    }
    ManualPaymentPopup { id: manual; payments: payments }
    UsdtPopup { id: usdt }
    CryptoPopup { id: crypto }
    WithdrawPopup { id: withdraw; profile: root.profile; onCloseTapped: root.profile.PopUpPanelClose(this) }
    StatementPopup { id: statement; onCloseTapped: root.profile.PopUpPanelClose(this) }
}
