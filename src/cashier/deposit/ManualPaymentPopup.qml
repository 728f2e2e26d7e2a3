import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Cashier

Popup {
    id: root
    required property PaymentManager payments
    property alias qrCode: code.picture
    property alias utrInput: utr
    property alias screenshot: screenshot

    title: "Scan and pay ₹" + payments.manual_amount
    icon: "qr"
    width: 980
    height: 560
    shaded: true
    onCloseTapped: active = false

    QrFrame { id: code }
    Caption { y: 396; width: code.width; align: Text.AlignHCenter; text: "Scan this with any UPI app." }
    Column {
        x: 412
        width: parent.width - x
        spacing: 14
        Heading { size: Theme.body + 1; text: "Then send us the proof" }
        Input { id: utr; objectName: "UTR"; width: parent.width; icon: "key"; placeholder: "UTR number"; numeric: true; onAccepted: root.payments.SubmitManualPayment() }
        PicturePicker { id: screenshot; width: parent.width; height: 236; text: "Payment screenshot"; onTapped: root.payments.OnUpdateScreenShotButtonClick("manual_ss") }
        Button { width: parent.width; kind: Button.Emerald; icon: "send"; text: "Send Proof"; onTapped: root.payments.SubmitManualPayment() }
    }
}
