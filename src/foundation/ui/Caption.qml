import QtQuick
import Parlour.Foundation

Label {
    size: Theme.small
    color: Theme.muted
}
