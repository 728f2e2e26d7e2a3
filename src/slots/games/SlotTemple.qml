import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// Five reels and all 243 lines, a wild, and a scatter that opens the chest game.
SlotMachine {
    id: root
    readonly property real averageChest: (chestCoins[0] + chestCoins[1]) / 2

    title: "Temple Slots"
    art: "slots/games/temple"
    music: "Audio/Slots/temple.mp3"
    accent: "#ffc24a"
    deckColor: "#14503f"
    drumShade: "#020d0b"
    chestCoins: [1000, 3000]

    strips: [
        [7, 3, 2, 1, 2, 0, 1, 0, 4, 5, 5, 1, 2, 4, 0, 2, 0, 3, 5, 1, 3, 4],
        [5, 2, 5, 5, 0, 4, 1, 0, 3, 6, 0, 3, 1, 4, 2, 1, 7, 3, 2, 4, 1, 2, 0],
        [4, 0, 7, 0, 4, 2, 1, 0, 2, 1, 3, 4, 2, 1, 3, 6, 5, 2, 0, 3, 1, 5, 5],
        [1, 7, 2, 5, 5, 0, 2, 4, 6, 0, 3, 2, 1, 2, 4, 0, 3, 1, 3, 0, 5, 1, 4],
        [1, 2, 3, 5, 4, 0, 1, 0, 2, 3, 0, 5, 5, 2, 1, 4, 2, 4, 3, 7, 1, 0]
    ]
    lines.slotLineRendererPrefab: GradientLineRenderer { lineWidth: 10; gradient: ["white", "#d0ffe9b0", "#00ffa030"]; LineCreator {} }

    machine {
        slotIcons: [
            SlotIcon { name: "Jade"; iconSprite: root.symbol("jade") },
            SlotIcon { name: "Lotus"; iconSprite: root.symbol("lotus") },
            SlotIcon { name: "Lamp"; iconSprite: root.symbol("lamp") },
            SlotIcon { name: "Urn"; iconSprite: root.symbol("urn") },
            SlotIcon { name: "Feather"; iconSprite: root.symbol("feather") },
            SlotIcon { name: "Mask"; iconSprite: root.symbol("mask") },
            SlotIcon { name: "Sun"; iconSprite: root.symbol("sun0"); privateWinBehaviors: SequenceEffect { frames: root.art + "/sun"; frameCount: 6 } },
            SlotIcon { name: "Chest"; iconSprite: root.symbol("bonus"); useWildSubstitute: false }
        ]
        payTable: [
            PayLine { line: [0, 0, 0]; pay: 8 }, PayLine { line: [0, 0, 0, 0]; pay: 20 }, PayLine { line: [0, 0, 0, 0, 0]; pay: 75 },
            PayLine { line: [1, 1, 1]; pay: 8 }, PayLine { line: [1, 1, 1, 1]; pay: 25 }, PayLine { line: [1, 1, 1, 1, 1]; pay: 100 },
            PayLine { line: [2, 2, 2]; pay: 10 }, PayLine { line: [2, 2, 2, 2]; pay: 35 }, PayLine { line: [2, 2, 2, 2, 2]; pay: 120 },
            PayLine { line: [3, 3, 3]; pay: 15 }, PayLine { line: [3, 3, 3, 3]; pay: 50 }, PayLine { line: [3, 3, 3, 3, 3]; pay: 200 },
            PayLine { line: [4, 4, 4]; pay: 20 }, PayLine { line: [4, 4, 4, 4]; pay: 60 }, PayLine { line: [4, 4, 4, 4, 4]; pay: 250 },
            PayLine { line: [5, 5, 5]; pay: 25 }, PayLine { line: [5, 5, 5, 5]; pay: 100 }, PayLine { line: [5, 5, 5, 5, 5]; pay: 400 }
        ]
        useWild: true
        wild_id: 6
        useScatter: true
        scatter_id: 7
        scatterPayTable: [
            ScatterPay { scattersCount: 3; averageBonus: root.averageChest; onWinEvent: root.events.ShowChestMiniGame() },
            ScatterPay { scattersCount: 4; pay: 500; averageBonus: root.averageChest; onWinEvent: root.events.ShowChestMiniGame() },
            ScatterPay { scattersCount: 5; pay: 2500; averageBonus: root.averageChest; onWinEvent: root.events.ShowChestMiniGame() }
        ]
        winSymbolBehaviors: ThrobEffect {}
        winLineFlashing: LineShow.All
        jp_symbol_id: 5
        miniJackPotCount: 6
        maxiJackPotCount: 7
        megaJackPotCount: 8
        jackPotIncType: JackPots.Percent
    }
    controls { defLineBet: 5; miniStart: 500; maxiStart: 1500; megaStart: 6000 }
    player.minWin: 8000

    features: [
        { sprite: symbol("lotus"), heading: "243 lines", text: "Every way across the reels is a line: equal symbols pay in any row, on neighbouring reels from the left." },
        { sprite: symbol("sun0"), heading: "Wild", text: "The sun stands in for every symbol but the chest, on the three middle reels." },
        { sprite: symbol("bonus"), heading: "Treasure chamber", text: "Three or more chests anywhere let you open one for 1,000 to 3,000 coins. Four also pay 500 times the line bet, and five 2,500 times." },
        { sprite: symbol("mask"), heading: "Jackpots", text: "Six masks anywhere in the window win the Mini jackpot, seven the Maxi and eight the Mega. All three grow with every spin." }
    ]
}
