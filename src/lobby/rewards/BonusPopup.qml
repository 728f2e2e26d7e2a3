import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Lobby

Popup {
    id: root
    readonly property alias days: row.children
    signal collectTapped

    title: "Welcome bonus"
    icon: "gift"
    width: 1060
    height: 510

    Caption { size: Theme.body; text: "Come back each day to collect the next gift." }
    Row {
        id: row
        y: 48
        spacing: 12
        BonusDay { day: 1 }
        BonusDay { day: 2 }
        BonusDay { day: 3 }
        BonusDay { day: 4 }
        BonusDay { day: 5 }
        BonusDay { day: 6 }
        BonusDay { day: 7; art: "lobby/art/gift.svg" }
    }
    Button { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 320; height: 66; icon: "gift"; text: "Collect"; onTapped: root.collectTapped() }
}
