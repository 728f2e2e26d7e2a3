import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Lobby

// The three ways to share the referral code, and those who have used it.
Popup {
    title: "Invite friends"
    icon: "users"
    width: 1120

    ShareManager { id: share; codeLabel: code }
    LevelWiseReferHistory { content: list; noData: empty; loadinganim: spinner }

    Column {
        width: 320
        spacing: 14
        Picture { width: parent.width; height: 160; source: "lobby/art/gift.svg" }
        Well {
            width: parent.width
            height: 104
            border.color: Theme.goldDark
            Caption { y: 14; width: parent.width; align: Text.AlignHCenter; text: "Your referral code" }
            Heading { id: code; objectName: "referral code"; x: 12; y: 46; width: parent.width - 24; align: Text.AlignHCenter; spacing: 2; shrinks: true }
        }
        Button { width: parent.width; kind: Button.Emerald; icon: "chat"; text: "WhatsApp"; onTapped: share.ShareLinkViaWhatsApp() }
        Button { width: parent.width; kind: Button.Quiet; icon: "send"; text: "Telegram"; onTapped: share.ShareLinkViaTelegram() }
        Button { width: parent.width; kind: Button.Quiet; icon: "mail"; text: "E-mail"; onTapped: share.ShareLinkViaEmail() }
    }
    RowList {
        id: list
        objectName: "referrals"
        anchors { fill: parent; leftMargin: 352 }
        columns: [{ title: "User ID", share: 2 }, { title: "Name", share: 4 }, { title: "Earned", share: 2.2 }, { title: "Date", share: 4 }]
    }
    EmptyState { id: empty; objectName: "no referrals"; active: false; anchors.centerIn: list; icon: "users"; text: "Nobody has used your code yet." }
    Spinner { id: spinner; objectName: "waiting"; anchors.centerIn: list }
}
