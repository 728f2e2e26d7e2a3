import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// The past outcomes, how often each came, and their shares on one bar.
Node {
    id: root
    property alias cells: grid.cells
    property alias dragon: dragon
    property alias tie: tie
    property alias tiger: tiger
    property alias dragonBar: dragonBar
    property alias tieBar: tieBar

    component Figures: Well {
        id: figures
        property string side
        property color ink
        property alias count: count
        property alias share: share

        width: 248
        height: 132

        Picture { x: 12; y: 18; width: 96; height: 96; source: "tables/dragon_tiger/art/" + figures.side.toLowerCase() + ".svg" }
        Label { x: 122; y: 12; text: figures.side; weight: Font.Bold; color: figures.ink }
        Heading { id: count; objectName: figures.side + " count"; x: 122; y: 42; width: 116; shrinks: true }
        Label { id: share; objectName: figures.side + " share"; x: 122; y: 88; width: 116; shrinks: true }
    }
    component Bar: Slider {
        y: 148
        width: parent.width
        height: 28
        maxValue: 100
        trackColor: "transparent"
    }

    anchors.fill: parent
    active: false

    Shade { active: true }
    Popup {
        width: 840
        height: 520
        active: true
        title: "Statistics"
        icon: "chart"
        onCloseTapped: root.setActive(false)

        Figures { id: dragon; side: "Dragon"; ink: "#8fb6ff" }
        Figures { id: tie; x: 264; side: "Tie"; ink: Theme.emeraldLight }
        Figures { id: tiger; x: 528; side: "Tiger"; ink: Theme.rubyLight }

        // Tiger's share is what the other two leave uncovered.
        Bar { value: tiger.count.text === "0" ? 0 : 100; color: Theme.ruby; trackColor: Theme.well }
        Bar { id: tieBar; objectName: "Tie bar"; color: Theme.emerald }
        Bar { id: dragonBar; objectName: "Dragon bar"; color: "#3a72e0" }

        Caption { y: 196; text: "Past games" }
        Well {
            y: 226
            width: parent.width
            height: 158
            PictureGrid { id: grid; x: 26; y: 16; count: 20; columnSpacing: 16; rowSpacing: 10; cellSize: "58x58"; cellName: "counted outcome" }
        }
    }
}
