#pragma once

#include "foundation/net/one_at_a_time.h"
#include "lobby/profile/profile.h"

/// One day of the welcome bonus. Its look is BonusDay.qml.
class BonusDay : public Node {
    Q_OBJECT
    QML_NAMED_ELEMENT(BonusDayBase)

public:
    SCENE_REF(Label, coins)
    SCENE_REF(Node, collectedMark)
};

/// Shows the days of the welcome bonus, and collects today's.
class DailyRewards : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Profile, profile)
    SCENE_REF(Node, dailyrewardpanel)
    SCENE_LIST(BonusDay, dailyrewardlist)

public:
    Q_INVOKABLE void DailyRewardButton() { startStep(showDays()); }
    Q_INVOKABLE void Collect() { startStep(collectToday()); }

private:
    Task showDays();
    Task collectToday();

    WelcomBonusRoot bonus;
    OneAtATime listing_;
    OneAtATime collection_;
};
