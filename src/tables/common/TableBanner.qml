import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// A ribbon across the table: green to open the betting, red when it `stops` it. Taps pass through it.
PopIn {
    id: root
    property alias label: words
    property alias text: words.text
    property bool stops: false

    anchors.horizontalCenter: parent.horizontalCenter
    width: 640
    height: 120

    Picture { anchors.fill: parent; source: "tables/common/art/ribbon_" + (root.stops ? "ruby" : "emerald") + ".svg" }
    Label {
        id: words
        anchors { centerIn: parent; verticalCenterOffset: -8 }
        size: Theme.huge
        weight: Font.Black
        spacing: 3
        color: Theme.goldLight
        outlined: true
    }
}
