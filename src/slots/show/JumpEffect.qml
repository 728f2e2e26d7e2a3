import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

WinEffect {
    winTag: "spritescale jump"
    Node { objectName: "win effect"; WinJumpBehavior {} }
}
