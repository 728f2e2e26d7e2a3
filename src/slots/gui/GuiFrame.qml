import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// Holds a scene's pop-up windows, over everything else in it.
Node {
    property alias controller: controller

    anchors.fill: parent
    z: 100000

    GuiController { id: controller }
}
