import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Cashier

Popup {
    title: "Statement"
    icon: "statement"
    width: 1120

    StatementManager { list: list; noData: empty }

    RowList {
        id: list
        objectName: "statement"
        anchors.fill: parent
        columns: [{ title: "No.", share: 1.2 }, { title: "Source", share: 4.4 }, { title: "Reference", share: 2.2 },
                  { title: "Balance", share: 2.6 }, { title: "Amount", share: 2.6 }, { title: "Date", share: 2.2 }]
    }
    EmptyState { id: empty; objectName: "no entries"; active: false; anchors.centerIn: parent; icon: "statement"; text: "Your statement has no entries." }
}
