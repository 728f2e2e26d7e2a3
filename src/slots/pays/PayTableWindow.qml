import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

GuiWindow {
    id: root
    property var features
    property bool listsLines

    objectName: "pay table"
    panel { width: 1040; height: 640 }
    fader.inAnim { kind: WindowAnim.Move; toPosition: WindowAnim.MiddleBottomOut; time: 0.3; ease: Eases.EaseOutCubic }

    PayTableController {
        id: controller
        description: "pay table"
        playOpen: true
        playClose: true
        tabs: root.listsLines ? [symbolsTab, featuresTab, linesTab] : [symbolsTab, featuresTab]
        createPayLinesAuto: root.listsLines
        symbolsGridParent: symbolGrid
        paytableSymbPrefab: PaytableSymb {}
        payLinesGridParent: lineGrid
        payLineHelperPrefab: PayLineHelper {}
    }

    Popup {
        active: true
        title: ["Pay table", "Features", "Pay lines"][controller.currTabIndex]
        icon: "info"
        onCloseTapped: controller.CloseWindow()

        Node {
            id: symbolsTab
            anchors { fill: parent; bottomMargin: 70 }
            Grid { id: symbolGrid; anchors.centerIn: parent; columns: 4; spacing: Theme.gap }
        }
        Node {
            id: featuresTab
            anchors { fill: parent; bottomMargin: 70 }
            Column {
                anchors.centerIn: parent
                spacing: 12
                Repeater {
                    model: root.features
                    Well {
                        width: featuresTab.width
                        height: 98
                        Picture { x: 14; y: 7; width: 84; height: 84; source: modelData.sprite }
                        Heading { x: 116; y: 10; size: Theme.body; text: modelData.heading }
                        Label { x: 116; y: 40; width: parent.width - x - 16; size: Theme.small; wraps: true; text: modelData.text }
                    }
                }
            }
        }
        Node {
            id: linesTab
            active: false
            anchors { fill: parent; bottomMargin: 70 }
            Grid { id: lineGrid; anchors.centerIn: parent; columns: 5; spacing: 14 }
        }

        IconButton { objectName: "previous page"; icon: "back"; anchors.bottom: parent.bottom; onTapped: controller.PrevTab_Click() }
        Caption {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            height: 60
            text: "Lines pay from the left, times the line bet. Only a line's best win counts."
        }
        IconButton { objectName: "next page"; icon: "forward"; anchors { bottom: parent.bottom; right: parent.right } onTapped: controller.NextTab_Click() }
    }
}
