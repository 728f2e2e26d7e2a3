import QtQuick
import Parlour.Engine
import Parlour.Foundation

// The three ways to pay the chosen amount.
Popup {
    property alias gatewayButton: gateway
    property alias manualButton: manual
    property alias usdtButton: usdt

    component Method: ButtonBase {
        id: method
        property string icon
        property string detail
        property color tint

        width: 266
        height: 268
        activeFocusOnTab: true
        uniformScale: pressed ? 0.97 : 1
        Well { anchors.fill: parent; border { color: method.activeFocus ? "white" : Theme.goldDark; width: 2 } }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26
            width: 108
            height: 108
            radius: 54
            border { color: Qt.lighter(method.tint, 1.5); width: 2 }
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(method.tint, 1.2) }
                GradientStop { position: 1; color: Qt.darker(method.tint, 1.7) }
            }
            Icon { anchors.centerIn: parent; name: method.icon; size: 56; color: "white" }
        }
        Label { y: 150; width: parent.width; align: Text.AlignHCenter; size: Theme.large; weight: Font.Bold; text: method.text }
        Caption { x: 18; y: 194; width: parent.width - 36; align: Text.AlignHCenter; wraps: true; text: method.detail }
    }

    icon: "wallet"
    width: 902
    height: 404

    Row {
        spacing: 20
        Method { id: gateway; text: "UPI App"; icon: "phone"; tint: Theme.emerald; detail: "Pay in the UPI app on this phone" }
        Method { id: manual; text: "Scan QR"; icon: "qr"; tint: "#2f57c4"; detail: "Pay our QR code and send us the proof" }
        Method { id: usdt; text: "USDT"; icon: "crypto"; tint: "#7d4be0"; detail: "Transfer USDT and send us the proof" }
    }
}
