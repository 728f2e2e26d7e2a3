import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Lobby

// The player's card, the profile and password forms, and the avatar chooser that takes their place.
Popup {
    id: root
    required property Profile profile
    property alias picture: portrait.picture
    property alias nameLabel: playerName
    property alias idLabel: playerId
    property alias walletLabel: balance.label
    property alias nameInput: nameInput
    property alias emailInput: emailInput
    property alias phoneInput: phoneInput
    property alias oldPasswordInput: oldPassword
    property alias newPasswordInput: newPassword
    property alias avatarGrid: avatarGrid
    property Component avatarTile: ButtonBase {
        id: tile
        width: 176
        height: 176
        activeFocusOnTab: true
        Picture { id: face; anchors.fill: parent; radius: Theme.radius; fit: Picture.Cover }
        Rectangle { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { color: tile.activeFocus ? "white" : face.opacity < 1 ? Theme.gold : Theme.line; width: 3 } }
        Icon { active: face.opacity < 1; anchors.centerIn: parent; name: "check"; size: 72; color: "white" }
    }

    objectName: "Profile"
    title: "Profile"
    icon: "user"
    width: 1140
    height: 590
    onActiveChanged: chooser.active = false

    Column {
        width: 264
        spacing: 8
        Avatar { id: portrait; anchors.horizontalCenter: parent.horizontalCenter; size: 164; picture.objectName: "profile picture" }
        Label { id: playerName; width: parent.width; align: Text.AlignHCenter; size: Theme.large; weight: Font.Bold; rich: true }
        Caption { id: playerId; width: parent.width; align: Text.AlignHCenter; rich: true }
        Balance { id: balance; width: parent.width; labelName: "profile wallet" }
        Item { width: 1; height: 4 }
        Button { width: parent.width; kind: Button.Quiet; icon: "camera"; text: "Choose Photo"; onTapped: root.profile.OnUpdateProfileImageButtonClick("profile") }
        Button { width: parent.width; kind: Button.Quiet; icon: "users"; text: "Choose Avatar"; onTapped: { chooser.active = true; root.profile.OnClickAvatar() } }
    }
    Node {
        active: !chooser.active
        anchors { fill: parent; leftMargin: 304 }
        Column {
            width: 400
            spacing: Theme.gap
            Heading { size: Theme.body + 1; text: "Your details" }
            Input { id: nameInput; objectName: "name"; icon: "user"; placeholder: "Your name"; onAccepted: root.profile.UpdateProfileDetails() }
            Input {
                id: emailInput
                objectName: "email"
                icon: "mail"
                placeholder: "E-mail address"
                hints: Qt.ImhEmailCharactersOnly
                onAccepted: root.profile.UpdateProfileDetails()
            }
            Input { id: phoneInput; objectName: "phone"; icon: "phone"; interactable: false }
            Button { width: parent.width; text: "Save Profile"; onTapped: root.profile.UpdateProfileDetails() }
        }
        Column {
            x: 436
            width: 336
            spacing: Theme.gap
            Heading { size: Theme.body + 1; text: "Password" }
            Input { id: oldPassword; objectName: "old password"; width: parent.width; icon: "lock"; placeholder: "Old password"; secret: true; onAccepted: root.profile.OnUpdatePassword() }
            Input { id: newPassword; objectName: "new password"; width: parent.width; icon: "key"; placeholder: "New password"; secret: true; onAccepted: root.profile.OnUpdatePassword() }
            Button { width: parent.width; kind: Button.Quiet; text: "Change Password"; onTapped: root.profile.OnUpdatePassword() }
        }
    }
    Node {
        id: chooser
        active: false
        anchors { fill: parent; leftMargin: 304 }
        ScreenChange {}
        ScrollView {
            width: parent.width
            height: 376
            Grid { id: avatarGrid; columns: 4; spacing: 18 }
        }
        Row {
            anchors { right: parent.right; rightMargin: 14; bottom: parent.bottom }
            spacing: Theme.gap
            Button { kind: Button.Quiet; text: "Cancel"; onTapped: chooser.active = false }
            Button { icon: "check"; text: "Use Avatar"; onTapped: root.profile.confirm() }
        }
    }
}
