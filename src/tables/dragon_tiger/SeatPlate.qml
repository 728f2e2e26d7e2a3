import QtQuick
import Parlour.Engine
import Parlour.Foundation

// A few words on a small plate.
Node {
    property alias text: words.text

    width: 92
    height: 28

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.night; border.color: Theme.goldDark }
    Label { id: words; anchors.centerIn: parent; size: Theme.small; weight: Font.DemiBold }
}
