import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// A bot's seat, empty until the first betting.
Node {
    id: root
    property alias coinSpot: spot
    readonly property BotsUser parts: BotsUser { userCome: taken; noUser: empty; botName: name; botCoin: balance; profileImage: avatar.picture }

    width: 120
    height: 136

    Node {
        id: empty
        anchors.fill: spot
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.well; border { color: Theme.line; width: 2 } }
        Icon { anchors.centerIn: parent; name: "user"; size: 40; color: Theme.line }
    }
    Node {
        id: taken
        anchors.fill: parent
        active: false

        Well { y: 70; width: root.width; height: 62; border.color: Theme.goldDark }
        Avatar { id: avatar; x: 20; size: 80; picture.objectName: "bot picture" }
        Label { id: name; objectName: "bot name"; x: 6; y: 82; width: 108; size: Theme.small; weight: Font.DemiBold; align: Text.AlignHCenter }
        Label { id: balance; objectName: "bot balance"; x: 6; y: 104; width: 108; height: 24; size: Theme.small; color: Theme.goldLight; align: Text.AlignHCenter; shrinks: true }
    }
    Node { id: spot; x: 20; width: 80; height: 80 }
}
