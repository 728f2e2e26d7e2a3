import QtQuick
import Parlour.Foundation

// A round button with an icon. Give it an objectName, since it has no text to be known by.
Button {
    kind: Button.Quiet
    implicitHeight: Theme.tapSize + 4
    implicitWidth: Theme.tapSize
    radius: width / 2
}
