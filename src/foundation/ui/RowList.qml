import QtQuick
import Parlour.Engine
import Parlour.Foundation

// A table with a header. Each of `columns` is { title, share, centred }; the shares divide the width.
RowListBase {
    id: root
    property var columns: []
    property bool tappable: false
    readonly property real unit: (width - (tappable ? 56 : 24)) / columns.reduce((sum, column) => sum + column.share, 0)

    component Cell: Label {
        required property var modelData
        property real unit

        width: modelData.share * unit - 12
        size: Theme.small
        align: modelData.centred ? Text.AlignHCenter : Text.AlignLeft
        anchors.verticalCenter: parent.verticalCenter
    }

    Rectangle {
        id: header
        width: root.width
        height: 48
        radius: 10
        color: Theme.navyLight
        Row {
            x: 18
            height: parent.height
            spacing: 12
            Repeater {
                model: root.columns
                Cell { unit: root.unit; text: modelData.title; weight: Font.DemiBold; color: Theme.goldLight; shrinks: true }
            }
        }
    }
    ListView {
        id: view
        anchors { fill: parent; topMargin: header.height + 6 }
        clip: true
        cacheBuffer: 0
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.count

        delegate: ButtonBase {
            id: row
            required property int index
            // A pooled row may come back under the same index for another listing.
            readonly property int shownIndex: root.count > 0 ? index : -1

            objectName: root.objectName + " " + (index + 1)
            width: root.width
            height: Math.max(62, cells.implicitHeight + 16)
            interactable: root.tappable
            activeFocusOnTab: root.tappable
            onTapped: root.rowTapped(index)
            // Tab may reach a row that is scrolled out of sight.
            onActiveFocusChanged: if (activeFocus) view.positionViewAtIndex(index, ListView.Contain)

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: row.pressed ? Theme.navyLight : row.index % 2 ? "#0fffffff" : "transparent"
                border { color: "white"; width: row.activeFocus ? 2 : 0 }
            }
            Row {
                id: cells
                x: 18
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Repeater {
                    model: root.columns
                    Cell {
                        required property int index
                        unit: root.unit
                        wraps: true
                        maxLines: 6
                        text: root.textAt(row.shownIndex, index)
                        color: root.colorAt(row.shownIndex, index, Theme.ivory)
                    }
                }
            }
            Icon {
                active: root.tappable
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                name: "forward"
                color: Theme.gold
            }
        }
    }
    ScrollMark { view: view }
}
