import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Lobby

// Where withdrawals go: a bank account on one tab, a crypto wallet on the other.
Popup {
    id: root
    required property Profile profile
    property alias bankForm: bankForm
    property alias bankMarker: bankTab.marker
    property alias bankName: bankName
    property alias accountNumber: accountNumber
    property alias accountHolder: accountHolder
    property alias ifsc: ifsc
    property alias passbook: passbook
    property alias cryptoForm: cryptoForm
    property alias cryptoMarker: cryptoTab.marker
    property alias walletAddress: walletAddress
    property alias walletType: walletType
    property alias walletQr: walletQr

    component BankInput: Input { width: 520; onAccepted: root.profile.OnUpdateBankDetails() }
    component CryptoInput: Input { width: 520; onAccepted: root.profile.OnUpdateCryptoDetails() }

    title: "Payout details"
    icon: "bank"
    width: 960
    height: 580

    Row {
        spacing: 12
        Tab { id: bankTab; text: "Bank Account"; icon: "bank"; selected: true; onTapped: root.profile.SwitchBankAndCrypto(0) }
        Tab { id: cryptoTab; text: "Crypto Wallet"; icon: "crypto"; onTapped: root.profile.SwitchBankAndCrypto(1) }
    }
    Node {
        id: bankForm
        anchors { fill: parent; topMargin: 76 }
        ScreenChange {}
        Column {
            spacing: 14
            BankInput { id: bankName; objectName: "bank name"; icon: "bank"; placeholder: "Bank name" }
            BankInput { id: accountNumber; objectName: "account number"; icon: "wallet"; placeholder: "Account number"; numeric: true }
            BankInput { id: accountHolder; objectName: "account holder"; icon: "user"; placeholder: "Account holder's name" }
            BankInput { id: ifsc; objectName: "IFSC code"; icon: "key"; placeholder: "IFSC code" }
        }
        PicturePicker { id: passbook; x: 548; width: 348; height: 282; text: "Passbook picture"; onTapped: root.profile.OnUpdatePassbookImageButtonClick("passbook") }
        Button { anchors { right: parent.right; bottom: parent.bottom } width: 348; text: "Save Bank Account"; onTapped: root.profile.OnUpdateBankDetails() }
    }
    Node {
        id: cryptoForm
        active: false
        anchors.fill: bankForm
        ScreenChange {}
        Column {
            spacing: 14
            CryptoInput { id: walletAddress; objectName: "wallet address"; icon: "crypto"; placeholder: "Wallet address" }
            CryptoInput { id: walletType; objectName: "wallet type"; icon: "wallet"; placeholder: "Wallet type, such as USDT" }
            Caption { width: 520; wraps: true; text: "Check the address with care: a transfer to a wrong one cannot be brought back." }
        }
        PicturePicker { id: walletQr; x: 548; width: 348; height: 282; text: "Wallet QR code"; onTapped: root.profile.OnUpdateCryptoImageButtonClick("qr") }
        Button { anchors { right: parent.right; bottom: parent.bottom } width: 348; text: "Save Wallet"; onTapped: root.profile.OnUpdateCryptoDetails() }
    }
}
