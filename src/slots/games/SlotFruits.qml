import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// Three reels, five lines and hold.
SlotMachine {
    id: root

    title: "Fruit Slots"
    art: "slots/games/fruits"
    music: "Audio/Slots/fruits.mp3"
    accent: "#ffb92e"
    deckColor: "#8d1230"
    drumShade: "#3a1408"
    reelWidth: 216
    holdButtons: true

    strips: [
        [2, 4, 0, 1, 0, 2, 4, 0, 5, 2, 0, 3, 1, 5, 3, 4, 1, 0, 6, 3, 6, 6, 2, 1],
        [5, 1, 2, 0, 6, 5, 2, 1, 0, 2, 4, 0, 4, 1, 0, 3, 1, 3, 0, 2, 4, 3, 6, 6],
        [0, 4, 0, 2, 1, 2, 0, 6, 6, 2, 4, 5, 4, 5, 3, 1, 3, 0, 3, 2, 0, 1, 6, 1]
    ]
    lineRows: [[1, 1, 1], [0, 0, 0], [2, 2, 2], [0, 1, 2], [2, 1, 0]]
    lines {
        burnLinesAtStart: true
        burnDelay: 0.3
        slotLineRendererPrefab: DotLineRenderer { dotSprite: "slots/show/art/dot.svg"; dotDistance: 27; LineCreator { extendLine: true } }
    }

    machine {
        slotIcons: [
            SlotIcon { name: "Cherry"; iconSprite: root.symbol("cherry") },
            SlotIcon { name: "Lemon"; iconSprite: root.symbol("lemon") },
            SlotIcon { name: "Orange"; iconSprite: root.symbol("orange") },
            SlotIcon { name: "Grapes"; iconSprite: root.symbol("grapes") },
            SlotIcon { name: "Melon"; iconSprite: root.symbol("melon") },
            SlotIcon { name: "Bell"; iconSprite: root.symbol("bell") },
            SlotIcon { name: "Seven"; iconSprite: root.symbol("seven"); privateWinBehaviors: JumpEffect {} }
        ]
        payTable: [
            PayLine { line: [0, 0]; pay: 3 },
            PayLine { line: [0, 0, 0]; pay: 15 },
            PayLine { line: [1, 1, 1]; pay: 20 },
            PayLine { line: [2, 2, 2]; pay: 25 },
            PayLine { line: [3, 3, 3]; pay: 40 },
            PayLine { line: [4, 4, 4]; pay: 50 },
            PayLine { line: [5, 5, 5]; pay: 70 },
            PayLine { line: [6, 6, 6]; pay: 100 }
        ]
        winSymbolBehaviors: ThrobEffect {}
        winLineFlashing: LineShow.None
        jp_symbol_id: 6
        miniJackPotCount: 4
        maxiJackPotCount: 5
        megaJackPotCount: 6
    }
    controls { miniStart: 100; maxiStart: 300; megaStart: 2000 }
    player.minWin: 1000

    features: [
        { sprite: symbol("seven"), heading: "Jackpots", text: "Four sevens anywhere in the window win the Mini jackpot, five the Maxi and six the Mega. All three grow with every spin." },
        { sprite: symbol("bell"), heading: "Hold", text: "Keep one or two reels still for the next spin. One held reel doubles the total bet, and two make it four times as high." }
    ]
}
