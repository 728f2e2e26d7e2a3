import QtQuick
import Parlour.Engine
import Parlour.Foundation

// The top of a table: exit, player and balance on the left (370 wide), the sound toggles on the right (140 wide).
// The room between them is the table's own.
Node {
    id: root
    property alias picture: avatar.picture
    property alias nameLabel: name
    property alias walletLabel: balance.label
    property alias musicToggle: music
    property alias soundToggle: sound
    // For a table whose toggles are on when they mute.
    property bool togglesMute: false
    signal exitTapped

    width: 1280
    height: 84

    IconButton { objectName: "exit"; x: 16; y: 13; icon: "back"; onTapped: root.exitTapped() }
    Avatar { id: avatar; x: 86; y: 10; size: 64 }
    Label { id: name; objectName: "player name"; x: 162; y: 6; width: 200; size: Theme.small; weight: Font.DemiBold }
    Balance { id: balance; x: 158; y: 32; width: 204; height: 44 }

    IconToggle { id: music; objectName: "music"; x: root.width - 138; y: 14; icon: "music"; mutes: root.togglesMute }
    IconToggle { id: sound; objectName: "sound"; x: root.width - 72; y: 14; icon: "sound"; mutes: root.togglesMute }
}
