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
            Tile { id: dragonTiger; text: "Dragon Tiger"; scene: "DragonTiger"; art: "dragon_tiger"; live: true }
            Tile { id: andarBahar; text: "Andar Bahar Plus"; scene: "AndarBaharPlus"; art: "andar_bahar"; live: true }
            Tile { id: roulette; text: "Roulette"; scene: "Roulette"; art: "roulette"; live: true }
            Tile { id: threeWheel; text: "Three Wheel"; scene: "ThreeWheel"; art: "three_wheel"; live: true }
            Tile { id: fruits; text: "Fruit Slots"; scene: "SlotFruits"; art: "slot_fruits" }
            Tile { id: gems; text: "Gem Slots"; scene: "SlotGems"; art: "slot_gems" }
            Tile { id: temple; text: "Temple Slots"; scene: "SlotTemple"; art: "slot_temple" }
            Tile { id: pointRummy; text: "Point Rummy"; art: "point_rummy" }
            Tile { id: poolRummy; text: "Pool Rummy"; art: "pool_rummy" }
            Tile { id: headTail; text: "Head & Tail"; art: "head_tail" }
        }
    }
}
