import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Cashier

Popup {
    title: "Crypto gateway"
    icon: "qr"
    width: 980
    height: 560
    shaded: true
    onCloseTapped: active = false

    Crypto {
        id: crypto
        amounttext: amount
        qrCodeImage: code.picture
        loading: waiting
        copy: copyButton
        addresstext: address
        paynowtext: dollars
        defaultss: "cashier/art/qr_placeholder.svg"
    }

    Column {
        width: 456
        spacing: 14
        Input { id: amount; objectName: "amount"; width: parent.width; icon: "coins"; placeholder: "Amount in rupees"; numeric: true; decimal: true; onAccepted: crypto.OnRedeem() }
        Well {
            width: parent.width
            height: 104
            Caption { x: 18; y: 14; text: address.active ? "Your order" : "Value in US dollars" }
            Heading { id: dollars; objectName: "dollar value"; x: 18; y: 46; width: parent.width - 36; text: "--"; shrinks: true }
        }
        Button { width: parent.width; kind: Button.Emerald; text: "Get Pay Address"; onTapped: crypto.OnRedeem() }
        Well {
            width: parent.width
            height: 162
            Caption { x: 18; y: 14; text: "Pay address" }
            Caption { active: !address.active; x: 18; y: 44; height: 104; text: "It appears here once you have ordered." }
            Label { id: address; objectName: "address"; x: 18; y: 44; width: 350; height: 104; wraps: true }
            IconButton { id: copyButton; objectName: "copy"; x: parent.width - 72; y: 66; icon: "copy"; onTapped: crypto.copytext() }
        }
    }
    QrFrame { id: code; anchors.right: parent.right; width: 428 }
    // Veils the last order's code while the next one is awaited.
    Node {
        id: waiting
        objectName: "waiting"
        anchors { fill: code; margins: 3 }
        Rectangle { anchors.fill: parent; radius: Theme.radius; color: "#ebffffff" }
        Spinner { anchors.centerIn: parent; size: 72; color: Theme.goldDark }
    }
}
