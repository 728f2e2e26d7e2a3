import QtQuick
import Parlour.Engine
import Parlour.Foundation

Node {
    Backdrop {}
}
