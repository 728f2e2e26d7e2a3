import QtQuick
import Parlour.Foundation

// A caption over a figure. A controller is given its `label`, which the scene names with `labelName`.
Well {
    id: root
    property alias caption: caption.text
    property alias label: figure
    property alias labelName: figure.objectName

    width: 160
    height: 72
    border.color: Theme.goldDark

    Caption { id: caption; y: 5; width: root.width; align: Text.AlignHCenter }
    Label {
        id: figure
        anchors { fill: parent; margins: 10; topMargin: 26; bottomMargin: 2 }
        size: Theme.title
        weight: Font.Bold
        color: Theme.goldLight
        align: Text.AlignHCenter
        shrinks: true
    }
}
