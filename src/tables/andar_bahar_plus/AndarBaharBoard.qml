import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// The 24 bet areas, laid over their panels in the table's art, and the rank board that shows through thirteen of them.
Node {
    readonly property var areas: Array.from(buttons.children)
    readonly property var highlights: areas.map(area => area.highlight)
    readonly property var ranks: Array.from({ length: rankBoard.count }, (_, index) => rankBoard.itemAt(index))

    component SideArea: AndarBaharArea { y: 228; height: 140 }
    component RankArea: AndarBaharArea { y: 378; width: 84; height: 112 }
    component SuitArea: AndarBaharArea { y: 500; width: 190; height: 104 }

    anchors.fill: parent

    Repeater {
        id: rankBoard
        model: ["a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"]

        Picture {
            id: rank
            required property int index
            required property string modelData

            objectName: modelData
            x: 54 + 93 * index
            y: 396
            width: 56
            height: 78
            source: "tables/andar_bahar_plus/art/rank_card.svg"

            WinGlow { objectName: "glow"; radius: 7 }
            Label { width: 55; height: 75; text: rank.modelData.toUpperCase(); size: Theme.title; weight: Font.Black; color: Theme.navy; align: Text.AlignHCenter }
        }
    }

    Node {
        id: buttons

        SideArea { objectName: "anadr-btn"; code: 0; x: 40; width: 370 }
        SideArea { objectName: "ato6"; code: 21; x: 420; width: 140 }
        SideArea { objectName: "7ranks"; code: 22; x: 570; width: 140 }
        SideArea { objectName: "8tok"; code: 23; x: 720; width: 140 }
        SideArea { objectName: "bahar-btn"; code: 1; x: 870; width: 370 }

        RankArea { objectName: "a"; code: 14; x: 40 }
        RankArea { objectName: "2"; code: 2; x: 133 }
        RankArea { objectName: "3"; code: 3; x: 226 }
        RankArea { objectName: "4"; code: 4; x: 319 }
        RankArea { objectName: "5"; code: 5; x: 412 }
        RankArea { objectName: "6"; code: 6; x: 505 }
        RankArea { objectName: "7"; code: 7; x: 598 }
        RankArea { objectName: "8"; code: 8; x: 691 }
        RankArea { objectName: "9"; code: 9; x: 784 }
        RankArea { objectName: "10"; code: 10; x: 877 }
        RankArea { objectName: "j"; code: 11; x: 970 }
        RankArea { objectName: "q"; code: 12; x: 1063 }
        RankArea { objectName: "k"; code: 13; x: 1156 }

        SuitArea { objectName: "red-cards"; code: 15; x: 40 }
        SuitArea { objectName: "heart"; code: 17; x: 242 }
        SuitArea { objectName: "diamond"; code: 19; x: 444 }
        SuitArea { objectName: "club"; code: 20; x: 646 }
        SuitArea { objectName: "spade"; code: 18; x: 848 }
        SuitArea { objectName: "black-cards"; code: 16; x: 1050 }
    }
}
