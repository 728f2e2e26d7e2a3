import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// Plays the pictures <frames>0.svg, <frames>1.svg, … in place of the symbol.
WinEffect {
    id: root
    property string frames
    property int frameCount

    winTag: "spritescale sequence"
    Picture {
        objectName: "win effect"
        source: root.frames + Math.floor(film.progress * root.frameCount) + ".svg"

        WinSpriteSeqAnimBehavior {}
        StateAnimator { id: film; state: "play"; duration: root.frameCount / 12; loops: true }
    }
}
