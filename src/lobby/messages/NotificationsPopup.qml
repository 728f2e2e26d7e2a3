import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Lobby

Popup {
    title: "Notifications"
    icon: "bell"

    NotificationManager { list: list; noData: empty; notificationbannerimg: viewer; picture: viewer.picture }

    RowList {
        id: list
        objectName: "notification"
        anchors.fill: parent
        tappable: true
        columns: [{ title: "No.", share: 1 }, { title: "Message", share: 10 }, { title: "Date", share: 2 }]
    }
    EmptyState { id: empty; objectName: "no notifications"; active: false; anchors.centerIn: parent; icon: "bell"; text: "You have no notifications." }
    PicturePopup { id: viewer; anchors.verticalCenterOffset: -40; title: "Notification"; icon: "bell"; shaded: true; onCloseTapped: active = false }
}
