import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

Node {
    id: root
    property string name
    property color color
    property alias title: title
    property alias amount: amount

    width: 236
    height: 50

    Picture { anchors.fill: parent; source: "slots/show/art/plaque.svg"; color: root.color }
    Label { id: title; x: 24; height: root.height; text: root.name; size: Theme.small; weight: Font.Black; spacing: 1; color: root.color }
    Label { id: amount; objectName: root.name + " amount"; x: 88; width: 124; height: root.height; align: Text.AlignRight; size: Theme.large; weight: Font.Black; shrinks: true }
}
