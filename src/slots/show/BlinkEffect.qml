import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

WinEffect {
    winTag: "spritescale blink"
    Picture { objectName: "win effect"; source: "slots/show/art/flare.svg"; WinSpriteBlinkBehavior { count: 6 } }
}
