import QtQuick
import Parlour.Engine
import Parlour.Foundation

Popup {
    id: root
    property alias picture: portrait.picture
    property alias musicToggle: music
    property alias soundToggle: sound
    property alias privacyButton: privacy
    property alias termsButton: terms
    signal logOutTapped

    title: "Settings"
    icon: "settings"
    width: 760
    height: 440

    Avatar { id: portrait; x: 36; y: 10; size: 168 }
    Button { y: 228; width: 240; kind: Button.Ruby; icon: "exit"; text: "Log Out"; onTapped: root.logOutTapped() }
    Column {
        x: 290
        width: parent.width - x
        spacing: 14
        Toggle { id: music; width: parent.width; icon: "music"; text: "Music" }
        Toggle { id: sound; width: parent.width; icon: "sound"; text: "Sound effects" }
        Item { width: 1; height: 1 }
        Button { id: privacy; width: parent.width; kind: Button.Quiet; icon: "shield"; text: "Privacy Policy" }
        Button { id: terms; width: parent.width; kind: Button.Quiet; icon: "statement"; text: "Terms & Conditions" }
    }
}
