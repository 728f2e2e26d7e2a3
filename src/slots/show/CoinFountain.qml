import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

Node {
    property alias jet: jet

    CoinProcAnim {
        id: jet
        coinsCount: 14
        maxDelay: 0.6
        gravity: 1100
        lifeTime: 2
        radius: 24
        v01: Qt.point(-260, 300)
        v02: Qt.point(260, 640)
        coinPrefab: [
            Component { Picture { objectName: "coin"; width: 52; height: 52; source: "foundation/ui/art/coin.svg" } },
            Component { Picture { objectName: "coin"; width: 28; height: 42; fit: Picture.Stretch; source: "foundation/ui/art/coin.svg" } }
        ]
    }
}
