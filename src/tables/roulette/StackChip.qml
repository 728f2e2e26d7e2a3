import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// A chip on the roulette board. It has the colour of the largest chip that its amount would buy.
Node {
    anchors.centerIn: parent
    width: 100
    height: 100

    ChipsController { id: chip; thisChipText: amount }
    Picture {
        anchors { fill: parent; margins: 11 }
        source: "tables/roulette/art/stack_" + ([1000, 500, 100, 50, 10].find(value => value <= chip.amountOnThisChip) ?? 5) + ".svg"
    }
    Label { id: amount; objectName: "amount"; localPosition: "0,1"; width: 48; size: Math.min(26, 72 / Math.max(1, text.length)); weight: Font.ExtraBold; color: Theme.navy; align: Text.AlignHCenter; shrinks: true }
}
