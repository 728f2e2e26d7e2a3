import QtQuick
import Parlour.Engine
import Parlour.Foundation

// The player, the balance, and the buttons at the top of the lobby.
Node {
    id: root
    property alias picture: portrait.picture
    property alias nameLabel: playerName
    property alias idLabel: playerId
    property alias walletLabel: balance.label
    property alias refreshAnimator: refreshing
    property alias profileButton: profileButton
    property alias refreshButton: refreshButton
    property alias addCashButton: addCashButton
    property alias notificationsButton: notificationsButton
    property alias settingsButton: settingsButton

    height: 92

    StateAnimator { id: refreshing; duration: 0.7 }

    ButtonBase {
        id: profileButton
        objectName: "profile"
        y: 10
        width: 330
        height: 72
        opacity: pressed ? 0.7 : 1
        Avatar { id: portrait; picture.objectName: "header picture" }
        Label { id: playerName; objectName: "player name"; x: 86; y: 8; width: 244; size: Theme.body + 2; weight: Font.Bold }
        Caption { id: playerId; objectName: "player id"; x: 86; y: 40; width: 244 }
    }
    Row {
        x: 400
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Picture { width: 70; height: 56; source: "foundation/ui/art/crest.svg" }
        Heading { width: 170; height: 56; text: Qt.application.displayName.toUpperCase(); size: Theme.large + 2; weight: Font.Black; spacing: 2; shrinks: true }
    }
    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 12
        Balance {
            id: balance
            width: 244
            height: Theme.tapSize
            trailing: 38
            ButtonBase {
                id: refreshButton
                objectName: "refresh wallet"
                anchors.right: parent.right
                width: Theme.tapSize
                height: Theme.tapSize
                Icon { anchors.centerIn: parent; name: "refresh"; angle: -360 * refreshing.progress; opacity: refreshButton.pressed ? 0.5 : 1 }
            }
        }
        Button { id: addCashButton; kind: Button.Emerald; icon: "plus"; text: "Add Cash" }
        IconButton { id: notificationsButton; objectName: "notifications"; icon: "bell" }
        IconButton { id: settingsButton; objectName: "settings"; icon: "settings" }
    }
}
