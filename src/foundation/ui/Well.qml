import QtQuick
import Parlour.Foundation

// A sunken area inside a panel or over a table.
Rectangle {
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.line
}
