import QtQuick
import Parlour.Engine
import Parlour.Foundation

// A button that is only its words.
ButtonBase {
    id: root
    property alias size: words.size

    implicitWidth: words.implicitWidth
    implicitHeight: Theme.tapSize
    activeFocusOnTab: true

    Label {
        id: words
        anchors.centerIn: parent
        text: root.text
        size: Theme.small
        weight: Font.DemiBold
        color: root.pressed || root.activeFocus ? "white" : Theme.gold

        Rectangle { anchors.top: parent.bottom; width: parent.width; height: 1; color: parent.color; opacity: 0.6 }
    }
}
