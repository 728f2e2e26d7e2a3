import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// Five reels, twenty lines with their buttons, a wild, and a scatter that gives free spins.
SlotMachine {
    id: root

    title: "Gem Slots"
    art: "slots/games/gems"
    music: "Audio/Slots/gems.mp3"
    accent: "#6fdcff"
    deckColor: "#35208a"
    drumShade: "#05021a"
    lineButtons: true

    strips: [
        [4, 3, 0, 3, 1, 8, 1, 0, 2, 1, 0, 6, 2, 6, 4, 0, 2, 0, 4, 3, 5, 1, 2, 5, 5],
        [3, 7, 1, 0, 4, 2, 7, 1, 5, 5, 4, 3, 0, 5, 0, 2, 3, 0, 8, 2, 0, 2, 1, 6, 1, 6, 4],
        [4, 2, 3, 1, 0, 8, 0, 4, 6, 7, 1, 5, 1, 2, 1, 5, 5, 2, 3, 7, 2, 0, 6, 0, 4, 0, 3],
        [4, 2, 3, 8, 2, 4, 3, 0, 1, 0, 3, 2, 0, 5, 5, 0, 4, 7, 5, 0, 1, 6, 1, 7, 6, 2, 1],
        [7, 3, 4, 0, 6, 2, 1, 2, 3, 1, 7, 5, 5, 0, 1, 6, 0, 4, 2, 3, 5, 8, 1, 4, 0, 2, 0]
    ]
    lineRows: [
        [1, 1, 1, 1, 1], [0, 0, 0, 0, 0], [2, 2, 2, 2, 2], [0, 1, 2, 1, 0], [2, 1, 0, 1, 2],
        [0, 0, 1, 2, 2], [2, 2, 1, 0, 0], [1, 0, 0, 0, 1], [1, 2, 2, 2, 1], [0, 1, 1, 1, 0],
        [2, 1, 1, 1, 2], [1, 0, 1, 2, 1], [1, 2, 1, 0, 1], [0, 1, 0, 1, 0], [2, 1, 2, 1, 2],
        [1, 1, 0, 1, 1], [1, 1, 2, 1, 1], [0, 0, 2, 0, 0], [2, 2, 0, 2, 2], [0, 2, 0, 2, 0]
    ]
    lines {
        showWinText: true
        slotLineRendererPrefab: SolidLineRenderer { lineWidth: 13; addLineRenderer: true; sparkSprite: "slots/show/art/flare.svg"; LineCreator { extendLine: true } }
    }

    machine {
        slotIcons: [
            SlotIcon { name: "Amethyst"; iconSprite: root.symbol("amethyst") },
            SlotIcon { name: "Topaz"; iconSprite: root.symbol("topaz") },
            SlotIcon { name: "Emerald"; iconSprite: root.symbol("emerald") },
            SlotIcon { name: "Sapphire"; iconSprite: root.symbol("sapphire") },
            SlotIcon { name: "Ruby"; iconSprite: root.symbol("ruby") },
            SlotIcon { name: "Diamond"; iconSprite: root.symbol("diamond") },
            SlotIcon { name: "Crown"; iconSprite: root.symbol("crown") },
            SlotIcon { name: "Wild"; iconSprite: root.symbol("wild"); privateWinBehaviors: ThrobEffect {} },
            SlotIcon { name: "Star"; iconSprite: root.symbol("star"); useWildSubstitute: false; privateWinBehaviors: JumpEffect {} }
        ]
        payTable: [
            PayLine { line: [0, 0, 0]; pay: 4 }, PayLine { line: [0, 0, 0, 0]; pay: 12 }, PayLine { line: [0, 0, 0, 0, 0]; pay: 50 },
            PayLine { line: [1, 1, 1]; pay: 8 }, PayLine { line: [1, 1, 1, 1]; pay: 20 }, PayLine { line: [1, 1, 1, 1, 1]; pay: 60 },
            PayLine { line: [2, 2, 2]; pay: 10 }, PayLine { line: [2, 2, 2, 2]; pay: 25 }, PayLine { line: [2, 2, 2, 2, 2]; pay: 80 },
            PayLine { line: [3, 3, 3]; pay: 15 }, PayLine { line: [3, 3, 3, 3]; pay: 40 }, PayLine { line: [3, 3, 3, 3, 3]; pay: 125 },
            PayLine { line: [4, 4, 4]; pay: 15 }, PayLine { line: [4, 4, 4, 4]; pay: 50 }, PayLine { line: [4, 4, 4, 4, 4]; pay: 150 },
            PayLine { line: [5, 5, 5]; pay: 20 }, PayLine { line: [5, 5, 5, 5]; pay: 75 }, PayLine { line: [5, 5, 5, 5, 5]; pay: 250 },
            PayLine { line: [6, 6, 6]; pay: 30 }, PayLine { line: [6, 6, 6, 6]; pay: 125 }, PayLine { line: [6, 6, 6, 6, 6]; pay: 750 }
        ]
        useWild: true
        wild_id: 7
        useScatter: true
        scatter_id: 8
        scatterPayTable: [
            ScatterPay { scattersCount: 3; pay: 20; freeSpins: 5 },
            ScatterPay { scattersCount: 4; pay: 100; freeSpins: 8 },
            ScatterPay { scattersCount: 5; pay: 500; freeSpins: 12 }
        ]
        winSymbolBehaviors: BlinkEffect {}
        winLineFlashing: LineShow.Sequenced
        jp_symbol_id: 5
        miniJackPotCount: 5
        maxiJackPotCount: 6
        megaJackPotCount: 7
    }
    controls { defLineBet: 10; miniStart: 150; maxiStart: 500; megaStart: 3000 }
    player.minWin: 1500

    features: [
        { sprite: symbol("wild"), heading: "Wild", text: "Stands in for any gem and for the crown, on every reel but the first." },
        { sprite: symbol("star"), heading: "Free spins", text: "Three, four or five stars anywhere give 5, 8 or 12 free spins, and pay 20, 100 or 500 times the line bet." },
        { sprite: symbol("diamond"), heading: "Jackpots", text: "Five diamonds anywhere in the window win the Mini jackpot, six the Maxi and seven the Mega. All three grow with every spin." }
    ]
}
