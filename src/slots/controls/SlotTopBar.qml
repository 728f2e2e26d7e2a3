import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// The way out, the balance, the machine's name, the level and the pay table.
Node {
    id: root
    property string title
    property color accent
    property alias menu: menu
    signal payTableWanted
    signal levelWanted

    width: parent.width
    height: 92

    SlotMenuController { id: menu }
    OpenURLButton { id: exit }
    BalanceGUIController { balanceAmountText: balance.label }
    LevelGUIController {
        levelNumberText: level
        levelNumberPrefix: "Level "
        progressSlider: progress
        levelUpCongratulationPrefab: LevelUpWindow {}
    }
    SimpleSlider { id: progress; fillImage: progressFill }

    IconButton { objectName: "home"; x: 16; y: 14; icon: "home"; onTapped: exit.Click(); ButtonClickSound {} }
    Balance { id: balance; x: 84; y: 16; width: 230 }
    EasyTextDeformer {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 620
        height: 100
        text: root.title.toUpperCase()
        family: Theme.font
        pixelSize: 52
        topColor: "#fffbe6"
        bottomColor: root.accent
        rimColor: Qt.darker(root.accent, 3.4)
        adjustSpacing: true
        spacing: 3
        useCurve: true
        handlesPositions: [Qt.point(-310, -38), Qt.point(-110, -9), Qt.point(110, -9), Qt.point(310, -38)]
    }
    ButtonBase {
        id: levelButton
        objectName: "level button"
        x: 966; y: 14; width: 230; height: Theme.tapSize
        onTapped: root.levelWanted()

        Well { anchors { fill: parent; margins: 2 } radius: height / 2; border.color: levelButton.pressed ? Theme.goldLight : Theme.goldDark }
        Picture { x: 6; y: 6; width: 44; height: 44; source: "slots/show/art/star.svg" }
        Label { id: level; objectName: "level"; x: 58; y: 7; width: 150; size: Theme.small; weight: Font.Bold; color: Theme.goldLight }
        Rectangle {
            x: 58; y: 33; width: 150; height: 10; radius: 5
            color: Theme.line
            Picture { id: progressFill; anchors.fill: parent; fit: Picture.Stretch; source: "slots/gui/art/bar.svg" }
        }
    }
    IconButton { objectName: "pays"; x: 1208; y: 14; icon: "info"; onTapped: root.payTableWanted() }
}
