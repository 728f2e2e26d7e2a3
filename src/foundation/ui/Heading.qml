import QtQuick
import Parlour.Foundation

Label {
    size: Theme.title
    weight: Font.Bold
    color: Theme.goldLight
}
