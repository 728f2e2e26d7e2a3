import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Cashier

Popup {
    id: root
    property alias controller: usdt

    title: "Deposit USDT"
    icon: "crypto"
    shaded: true
    onCloseTapped: active = false

    USDTManual {
        id: usdt
        panel: root
        qrCodeImage: code.picture
        addressText: address
        amountText: amount
        referenceInput: reference
        screenshot: proof.picture
        screenshotHint: proof.hint
        historypanel: history
        purchases: list
    }

    QrFrame { id: code; x: 20 }
    Well {
        y: 396
        width: 420
        height: 112
        Caption { x: 16; y: 10; text: "Deposit address" }
        Label { id: address; objectName: "address"; x: 16; y: 36; width: 324; height: 68; size: Theme.small; wraps: true }
        IconButton { objectName: "copy"; anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } icon: "copy"; onTapped: usdt.CopyToClipboard() }
    }
    Column {
        x: 452
        width: parent.width - x
        spacing: 14
        Row {
            spacing: 10
            Heading { id: amount; objectName: "USDT amount" }
            Heading { text: "USDT"; color: Theme.muted }
        }
        Input { id: reference; objectName: "reference"; width: parent.width; icon: "key"; placeholder: "Transaction reference"; onAccepted: usdt.addcashbutton() }
        PicturePicker { id: proof; width: parent.width; height: 307; text: "Transfer screenshot"; onTapped: usdt.UploadScreenShort() }
        Row {
            spacing: 12
            Button { width: 236; kind: Button.Quiet; icon: "history"; text: "My Deposits"; onTapped: usdt.purchaehistorybutton() }
            Button { width: 276; kind: Button.Emerald; icon: "send"; text: "Send Proof"; onTapped: usdt.addcashbutton() }
        }
    }
    Popup {
        id: history
        anchors.verticalCenterOffset: -40
        title: "My deposits"
        icon: "history"
        onCloseTapped: active = false
        RowList {
            id: list
            objectName: "deposits"
            anchors.fill: parent
            columns: [{ title: "No.", share: 1 }, { title: "Reference", share: 5 }, { title: "Amount", share: 2 },
                      { title: "Date", share: 3.6 }, { title: "Status", share: 2.2 }]
        }
        EmptyState { active: list.count === 0; anchors.centerIn: parent; icon: "wallet"; text: "You have made no deposits yet." }
    }
}
