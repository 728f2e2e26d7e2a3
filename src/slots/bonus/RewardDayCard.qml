import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

Node {
    id: root
    property int day
    property int coins
    property alias line: line
    property bool current: false
    property bool past: false
    property string dayNumber: day + 1
    signal applied

    objectName: current ? "today" : "other day"
    width: 132
    height: 210
    uniformScale: current ? 1.08 : 1

    DailyRewardLine {
        id: line
        gameDayNumber: root.day
        onStartCurrentRewardDayEvent: root.current = true
        onStartOldRewardDayEvent: root.past = true
        onUpdateDayNumberText: day => root.dayNumber = day
        onApplyRewardEvent: root.applied()
    }

    Well { anchors.fill: parent; color: root.current ? "#6b4a12" : Theme.well; border { color: root.current ? Theme.goldLight : Theme.line; width: root.current ? 3 : 1 } }
    Picture { active: root.current; anchors.centerIn: parent; width: 130; height: 130; source: "slots/show/art/rays.svg"; color: Theme.goldLight }
    Label { objectName: "day"; y: 14; width: root.width; align: Text.AlignHCenter; weight: Font.Bold; text: "Day " + root.dayNumber; shrinks: true }
    Picture {
        anchors.centerIn: parent
        width: 108; height: 108
        opacity: root.past ? 0.3 : 1
        source: "slots/bonus/art/" + ["coins_few", "coins_few", "coins_some", "coins_some", "coins_many", "coins_many", "chest_open"][root.day] + ".svg"
    }
    Icon { active: root.past; anchors.centerIn: parent; name: "check"; size: 60; color: Theme.emeraldLight }
    Heading { y: 164; width: root.width; align: Text.AlignHCenter; size: Theme.large; text: root.coins; color: root.past ? Theme.muted : Theme.goldLight }
}
