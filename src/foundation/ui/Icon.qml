import QtQuick
import Parlour.Engine
import Parlour.Foundation

// One of the line drawings in icons/, in any colour.
Picture {
    property string name
    property int size: 28

    width: size
    height: size
    source: name ? "foundation/ui/icons/" + name + ".svg" : ""
    color: Theme.ivory
}
