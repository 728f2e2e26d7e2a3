import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// A titled figure of the control panel. With `steps` it has a minus and a plus key.
Node {
    id: root
    property string title
    property bool steps: false
    property alias label: figure
    signal less
    signal more

    width: 178
    height: 90

    Label { width: root.width; align: Text.AlignHCenter; text: root.title.toUpperCase(); size: Theme.small; weight: Font.Bold; spacing: 1; color: Theme.goldLight }
    Well {
        anchors { fill: parent; topMargin: 28; bottomMargin: 6 }
        radius: height / 2
        border.color: Theme.goldDark
        Label {
            id: figure
            objectName: root.title
            anchors { fill: parent; leftMargin: root.steps ? 56 : 14; rightMargin: anchors.leftMargin }
            align: Text.AlignHCenter
            size: Theme.large
            weight: Font.Black
            shrinks: true
        }
    }
    SceneKey { objectName: root.title + " minus"; active: root.steps; y: 29; icon: "minus"; onClicked: root.less() }
    SceneKey { objectName: root.title + " plus"; active: root.steps; x: root.width - width; y: 29; icon: "plus"; onClicked: root.more() }
}
