import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Lobby

// The player's tickets, and the form for a new one that takes their place.
Popup {
    component CategoryTab: Tab { width: 168; selected: category.text === text; onTapped: category.text = text }

    title: "Support"
    icon: "support"

    TicketManager {
        id: tickets
        content: list
        noData: empty
        generateTicketPanel: form
        descriptionField: description
        categoryLabel: category
        ticketImage: screenshot.picture
        ticketlogoImage: screenshot.hint
    }

    Node {
        active: !form.active
        anchors.fill: parent
        RowList {
            id: list
            objectName: "tickets"
            anchors { fill: parent; bottomMargin: 74 }
            columns: [{ title: "No.", share: 1 }, { title: "Description", share: 7 }, { title: "Status", share: 2.2 },
                      { title: "Category", share: 2.2 }, { title: "Date", share: 2.2 }]
        }
        EmptyState { id: empty; objectName: "no tickets"; active: false; anchors.centerIn: list; icon: "support"; text: "You have no tickets." }
        Button { anchors { right: parent.right; bottom: parent.bottom } icon: "plus"; text: "New Ticket"; onTapped: form.active = true }
    }
    Node {
        id: form
        active: false
        anchors.fill: parent
        ScreenChange {}
        Column {
            spacing: 14
            Row {
                spacing: 8
                Caption { size: Theme.body; text: "Category:" }
                Label { id: category; text: "Withdraw"; weight: Font.DemiBold; rich: true }
            }
            Row {
                spacing: 12
                CategoryTab { text: "Withdraw" }
                CategoryTab { text: "Deposit" }
                CategoryTab { text: "Others" }
            }
            Input { id: description; objectName: "description"; width: 528; height: 310; wraps: true; placeholder: "Tell us what happened" }
        }
        PicturePicker { id: screenshot; x: 556; width: 420; height: 420; text: "Screenshot"; onTapped: tickets.OnUpdateTicketImageButtonClick("ticket") }
        Row {
            anchors { right: parent.right; bottom: parent.bottom }
            spacing: Theme.gap
            Button { kind: Button.Quiet; text: "Cancel"; onTapped: form.active = false }
            Button { icon: "send"; text: "Send Ticket"; onTapped: tickets.GenerateTicket() }
        }
    }
}
