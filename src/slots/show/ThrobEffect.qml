import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

WinEffect {
    Node { objectName: "win effect"; WinSpriteScaleBehavior { count: 10 } }
}
