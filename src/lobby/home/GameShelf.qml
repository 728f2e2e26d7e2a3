import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Lobby

// The six tabs and the grid of tiles under them.
Node {
    id: root
    required property Profile profile
    required property GameSelection selection
    property alias grid: grid
    property alias content: content
    readonly property var tabs: [allTab, rummyTab, quickTab, rouletteTab, coinTab, slotTab]
    readonly property var allGames: [dragonTiger, andarBahar, roulette, threeWheel, fruits, gems, temple, pointRummy, poolRummy, headTail]
    readonly property var rummyGames: [pointRummy, poolRummy]
    readonly property var smallGames: [dragonTiger, andarBahar, threeWheel]
    readonly property var rouletteGames: [roulette, threeWheel]
    readonly property var coinGames: [headTail]
    readonly property var slotGames: [fruits, gems, temple]

    component GameTab: Tab {
        objectName: text + " tab"
        width: implicitWidth + 17
        onTapped: { menu.ClickAllButton(this); root.profile.ShowGames(root.tabs.indexOf(this)) }
    }
    component Tile: GameTile { selection: root.selection }

    component SlotTile: Tile {
        id: machine
        property string folder
        property string topper
        property var symbols

        figures: [
            Picture { x: 72; y: 6; width: 96; height: 96; source: machine.folder + machine.topper + ".svg" },
            Repeater {
                model: machine.symbols
                Picture { x: 26 + index * 64.5; y: 110; width: 59; height: 59; source: machine.folder + modelData + ".svg" }
            }
        ]
    }

    SelectGamesMenu { id: menu; images: root.tabs.map(tab => tab.marker) }

    Row {
        spacing: 10
        GameTab { id: allTab; text: "All"; icon: "grid"; selected: true }
        GameTab { id: rummyTab; text: "Rummy"; icon: "cards" }
        GameTab { id: quickTab; text: "Quick"; icon: "bolt" }
        GameTab { id: rouletteTab; text: "Roulette"; icon: "wheel" }
        GameTab { id: coinTab; text: "Coin"; icon: "coins" }
        GameTab { id: slotTab; text: "Slots"; icon: "seven" }
    }
    ScrollView {
        id: content
        anchors { fill: parent; topMargin: 68; rightMargin: -12 }
        onActiveChanged: view.contentY = 0

        Grid {
            id: grid
            width: root.width
            columns: 4
            spacing: 14
            Tile {
                id: dragonTiger
                text: "Dragon Tiger"; scene: "DragonTiger"; art: "dragon_tiger"; live: true
                figures: [
                    Picture { x: 2; y: 38; width: 142; height: 142; source: "tables/dragon_tiger/art/dragon.svg" },
                    Picture { x: 116; y: 66; width: 122; height: 122; source: "tables/dragon_tiger/art/tiger.svg" }
                ]
            }
            Tile { id: andarBahar; text: "Andar Bahar Plus"; scene: "AndarBaharPlus"; art: "andar_bahar"; live: true }
            Tile { id: roulette; text: "Roulette"; scene: "Roulette"; art: "roulette"; live: true }
            Tile { id: threeWheel; text: "Three Wheel"; scene: "ThreeWheel"; art: "three_wheel"; live: true }
            SlotTile {
                id: fruits
                text: "Fruit Slots"; scene: "SlotFruits"; art: "slot_fruits"
                folder: "slots/games/fruits/"; topper: "cherry"; symbols: ["seven", "seven", "seven"]
            }
            SlotTile {
                id: gems
                text: "Gem Slots"; scene: "SlotGems"; art: "slot_gems"
                folder: "slots/games/gems/"; topper: "diamond"; symbols: ["ruby", "emerald", "sapphire"]
            }
            SlotTile {
                id: temple
                text: "Temple Slots"; scene: "SlotTemple"; art: "slot_temple"
                folder: "slots/games/temple/"; topper: "mask"; symbols: ["lotus", "lamp", "feather"]
            }
            Tile { id: pointRummy; text: "Point Rummy"; art: "point_rummy" }
            Tile { id: poolRummy; text: "Pool Rummy"; art: "pool_rummy" }
            Tile { id: headTail; text: "Head & Tail"; art: "head_tail" }
        }
    }
}
