import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

Celebration {
    property JackPotPlaque plaque

    objectName: "jackpot win"
    title: plaque.name + " JACKPOT"
    color: plaque.color
    // The board has fountains of its own, and should stay in sight.
    shower: false
    shade.color: "transparent"
    fader { instantiatePosition: WindowAnim.CustomPosition; position: Qt.point(0, -50) }
}
