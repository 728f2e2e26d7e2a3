import QtQuick
import Parlour.Engine
import Parlour.Foundation

// Dims the whole window and takes its taps. Name it "Blackin" to have PopUpUtil show and hide it.
Node {
    property alias color: veil.color

    anchors.centerIn: parent
    width: stage.fullSize.width + 2
    height: stage.fullSize.height + 2
    active: false

    Rectangle { id: veil; anchors.fill: parent; color: Theme.shade }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
}
