import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Lobby

BonusDayBase {
    id: root
    property int day
    property string art: "lobby/art/coin_pile.svg"

    width: 132
    height: 236
    coins: amount
    collectedMark: mark

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border { color: Theme.gold; width: 2 }
        gradient: Gradient {
            GradientStop { position: 0; color: "#5a35b0" }
            GradientStop { position: 1; color: "#21114f" }
        }
    }
    Label { y: 14; width: parent.width; align: Text.AlignHCenter; weight: Font.DemiBold; text: "Day " + root.day }
    Picture { anchors.centerIn: parent; width: 76 + root.day * 6; height: width; source: root.art }
    Heading { id: amount; objectName: "day " + root.day; x: 8; y: 182; width: parent.width - 16; align: Text.AlignHCenter; shrinks: true }
    Node {
        id: mark
        objectName: "collected"
        active: false
        anchors.fill: parent
        Rectangle { anchors.fill: parent; radius: Theme.radius; color: "#80030611" }
        Rectangle {
            anchors.centerIn: parent
            width: 68
            height: 68
            radius: 34
            color: Theme.emerald
            border { color: "white"; width: 3 }
            Icon { anchors.centerIn: parent; name: "check"; size: 40; color: "white" }
        }
    }
}
