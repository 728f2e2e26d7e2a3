#include "tests/slots/slot_test.h"

#include "slots/bonus/daily_reward.h"
#include "slots/bonus/session_timer.h"

#include <set>

namespace {

class Bonus : public SlotTest {
protected:
    /// Starts the app afresh, so long after the last visit began, and opens a machine.
    void visitAfter(std::chrono::seconds absence) {
        now_ = now_.addSecs(absence.count());
        launch();
        FrameClock::instance().pinWallTime(now_);
        openScene("SlotFruits");
        advance(1.2s);
    }

    QString today() { return item("today").findChild<Label*>("day")->text(); }

    /// A long-played streak: the reward waiting is that of Day 10, past the window's last row.
    void reachTheTenthDay() {
        visitAfter(0min);
        tapAndWait("Collect");
        visitAfter(20h);
        store().setWhole("nextreward", 9);
        visitAfter(5h);
        ASSERT_EQ(today(), "Day 10");
    }

    QByteArray settingsOnDisk() {
        QFile settings(dataDir.filePath("settings.ini"));
        return settings.open(QIODevice::ReadOnly) ? settings.readAll() : "unreadable";
    }

    /// Lets the daily spin's message go by, then plays the spin to a window that wins nothing.
    void playTheDailySpin() {
        advance(2s);
        spinTo(Fruit::nothing);
        advance(5s);
    }

private:
    QDateTime now_{{2027, 1, 10}, {9, 0}, Qt::UTC};
};

TEST_F(Bonus, TheStreakSurvivesAlmostADayAwayAndNoMore) {
    visitAfter(0min);
    EXPECT_EQ(today(), "Day 1");
    tap("Collect");
    tapAtOnce("Collect");
    advance(0.4s);
    EXPECT_EQ(wallet(), "10050");

    visitAfter(23h + 59min);
    EXPECT_FALSE(shown("daily reward"));
    visitAfter(2min);
    snapshot("slots-daily-reward");
    EXPECT_EQ(today(), "Day 2");
    tapAndWait("Collect");
    EXPECT_EQ(wallet(), "10150");
    EXPECT_EQ(store().whole("nextreward"), 2);

    // The day away counts from when the player left, not from when the visit began.
    advance(2min);
    visitAfter(2min + 23h + 59min);
    EXPECT_EQ(today(), "Day 3");
    tapAndWait("Collect");

    visitAfter(24h + 1min);
    EXPECT_FALSE(shown("daily reward"));
    EXPECT_EQ(store().whole("nextreward"), 0);
}

TEST_F(Bonus, ARewardThatCameDueWaitsForCollectAcrossScenesAndRestarts) {
    visitAfter(0min);
    EXPECT_TRUE(shown("daily reward"));
    press(Qt::Key_Escape);
    step();
    openScene("SlotGems");
    advance(1.2s);
    EXPECT_EQ(today(), "Day 1");

    visitAfter(30h);
    EXPECT_EQ(today(), "Day 1");
    EXPECT_EQ(store().whole("nextreward"), 1);
    tapAndWait("Collect");
    EXPECT_EQ(wallet(), "10050");

    visitAfter(1min);
    EXPECT_FALSE(shown("daily reward"));
    visitAfter(23h + 58min);
    EXPECT_FALSE(shown("daily reward"));
    visitAfter(2min);
    EXPECT_EQ(today(), "Day 2");
}

TEST_F(Bonus, ARunThatEndsAsTheRewardIsCollectedKeepsEitherTheRewardOrTheNextDay) {
    reachTheTenthDay();
    // The file on disk at each line of the log while Collect is handled, and after: what a run that ended
    // there would leave.
    QList<QByteArray> saved;
    onLogLine = [&](const QString&) {
        if (const QByteArray now = settingsOnDisk(); saved.isEmpty() || saved.last() != now)
            saved << now;
    };
    tap("Collect");
    onLogLine = nullptr;
    EXPECT_EQ(DailyRewardController::Instance().RewardDay(), DailyRewardController::noReward);
    saved << settingsOnDisk();
    ASSERT_THAT(saved, Not(IsEmpty()));

    for (const QByteArray& state : saved) {
        quitApp();
        QFile settings(dataDir.filePath("settings.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(state);
        settings.close();
        visitAfter(1min);
        const bool waiting = state.contains("\nrewardday=");
        SCOPED_TRACE(state.toStdString());
        EXPECT_EQ(shown("daily reward"), waiting);
        if (waiting)
            EXPECT_EQ(today(), "Day 10");
        EXPECT_EQ(store().whole("nextreward"), 10);
    }
    EXPECT_FALSE(saved.last().contains("\nrewardday="));
    visitAfter(24h);
    EXPECT_EQ(today(), "Day 11");
}

TEST_F(Bonus, AResetForgetsTheWaitingRewardAndBeginsAgainAtDayOne) {
    reachTheTenthDay();
    DailyRewardController& rewards = DailyRewardController::Instance();
    rewards.ResetData();
    EXPECT_EQ(rewards.RewardDay(), DailyRewardController::noReward);
    EXPECT_FALSE(store().has("rewardday"));
    EXPECT_EQ(store().whole("nextreward"), 0);

    visitAfter(1min);
    EXPECT_EQ(today(), "Day 1");
    tapAndWait("Collect");
    EXPECT_EQ(store().whole("nextreward"), 1);

    // A reset in the middle of a day forgets that day's timer too, the one running as well as the stored one:
    // the day's end, reached in the same visit, gives nothing and stores nothing.
    DailyRewardController::Instance().ResetData();
    FrameClock::instance().pinWallTime(FrameClock::instance().wallTime().addSecs(25 * 3600));
    advance(2s);
    EXPECT_EQ(DailyRewardController::Instance().RewardDay(), DailyRewardController::noReward);
    EXPECT_FALSE(store().has("rewardday"));
    EXPECT_FALSE(store().has("dailyreward_lastTick"));
    EXPECT_EQ(store().whole("nextreward"), 0);
    visitAfter(1min);
    EXPECT_EQ(today(), "Day 1");
}

TEST_F(Bonus, TheRewardsRepeatWeekByWeek) {
    reachTheTenthDay();
    tapAndWait("Collect");
    EXPECT_EQ(wallet(), "10200");
}

TEST_F(Bonus, TheDailySpinIsOneFreeSpinAndAnUnreadableTimerStartsAgain) {
    visitAfter(0min);
    tapAndWait("Collect");
    store().setText("dailySpinTimer_endTick", "soon");
    visitAfter(30h);
    EXPECT_FALSE(shown("free spins"));
    visitAfter(30h);
    snapshot("slots-daily-spin");
    EXPECT_EQ(text("free spins"), "1");
    playTheDailySpin();
    EXPECT_EQ(spinsMade(), 1);

    openScene("SlotGems");
    advance(1s);
    EXPECT_FALSE(shown("free spins"));
}

TEST_F(Bonus, AGrantedDailySpinIsKeptUntilPlayedAndTheNextDayCountsFromThen) {
    visitAfter(0min);
    tapAndWait("Collect");
    visitAfter(30h);
    EXPECT_EQ(text("free spins"), "1");
    openScene("SlotGems");
    advance(1s);
    EXPECT_EQ(text("free spins"), "1");
    visitAfter(25h);
    snapshot("slots-daily-spin-kept");
    EXPECT_EQ(text("free spins"), "1");
    playTheDailySpin();
    EXPECT_FALSE(shown("free spins"));
    visitAfter(23h + 50min);
    EXPECT_FALSE(shown("daily reward"));
    EXPECT_FALSE(shown("free spins"));
    visitAfter(20min);
    tapAndWait("Collect");
    advance(0.5s);
    EXPECT_EQ(text("free spins"), "1");
}

TEST_F(Bonus, TheDailySpinsMessageWaitsForTheRewardWindow) {
    visitAfter(0min);
    visitAfter(24h);
    EXPECT_TRUE(shown("daily reward"));
    EXPECT_FALSE(shown("message"));
    advance(3s);
    EXPECT_FALSE(shown("message"));

    tapAndWait("Collect");
    advance(0.5s);
    snapshot("slots-daily-spin-after-reward");
    EXPECT_FALSE(shown("daily reward"));
    QStringList words;
    for (const Label* label : item("message").findChildren<Label*>())
        words << label->text();
    EXPECT_THAT(words, Contains("Daily spin"));
    EXPECT_EQ(text("free spins"), "1");
    advance(2.5s);
    EXPECT_FALSE(shown("message"));

    // A spin kept from the last visit is found as the scene starts, and a day that ended while the player
    // was away in its first frame: the reward window still goes first. Collect was 4 s into the last visit,
    // which lasted 7.6 s.
    visitAfter(24h + 6s);
    EXPECT_EQ(today(), "Day 2");
    advance(3s);
    EXPECT_FALSE(shown("message"));
    tapAndWait("Collect");
    advance(0.5s);
    EXPECT_TRUE(shown("message"));
}

TEST_F(Bonus, ARewardWindowWithoutItsControllerHoldsBackNoOtherPopUp) {
    launch();
    store().setWhole("havedailyspin", 1);
    const Node& root = openSlotQml(R"(Node {
        id: root
        property bool announced: false
        DailyRewardGUIController {}
        DailySpinController { onTimePassEvent: root.announced = true }
    })");
    advance(1s);
    EXPECT_TRUE(root.property("announced").toBool());
}

TEST_F(Bonus, ARewardThatComesDueDuringTheSpinsMessageWaitsForIt) {
    visitAfter(0min);
    tapAndWait("Collect");
    const QString format = "MM/dd/yyyy HH:mm:ss";
    const QDateTime rewardDue = QDateTime::fromString(store().text("dailyreward_endTick"), format);
    store().setText("dailySpinTimer_endTick", rewardDue.addSecs(-2).toString(format));
    visitAfter(24h - 10s);
    EXPECT_FALSE(shown("daily reward"));
    advanceUntil([this] { return shown("message"); }, 10s);
    advance(2.2s);
    EXPECT_FALSE(shown("daily reward"));
    EXPECT_TRUE(shown("message"));

    advanceUntil([this] { return !shown("message"); }, 3s);
    advance(0.5s);
    EXPECT_TRUE(shown("daily reward"));
    EXPECT_EQ(today(), "Day 2");
}

TEST_F(Bonus, AfterCollectATapActsAsSoonAsThePromisedHoldIsOverAndNoSooner) {
    // Taps a frame before and a frame after the hold that the window's close began ends.
    frameTime = 1s / 60.0;
    for (const Pointer by : bothPointers) {
        for (const auto& [after, acts] : {std::pair(InputGate::shortestHold - frameTime, false),
                                          std::pair(InputGate::shortestHold + frameTime, true)}) {
            SCOPED_TRACE(pointerName(by) + " " + std::to_string(after.count()) + " s after");
            pointer = by;
            // Each time as on a first visit, with the day's reward waiting.
            if (DailyRewardController::hasInstance())
                DailyRewardController::Instance().ResetData();
            visitAfter(0min);
            waitForInput();
            const int spinsBefore = spinsMade();
            tapAtOnce("Collect");
            advance(after);
            tapAt(centreOf(item("spin")));
            EXPECT_EQ(spinsMade(), spinsBefore + (acts ? 1 : 0));
        }
    }
}

TEST_F(Bonus, ADailySpinThatComesDueDuringABigWinWaitsForItsShowToEnd) {
    visitAfter(0min);
    tapAndWait("Collect");
    GlobalTimer("dailySpinTimer", {.minutes = 1});
    visitAfter(0min);
    spinTo(Fruit::sevenLine);
    advanceUntil([this] { return shown("big win"); }, 3s);
    FrameClock::instance().pinWallTime(GlobalTimer::GetEndTick("dailySpinTimer").addSecs(1));
    advance(1s);
    ASSERT_TRUE(shown("big win"));
    EXPECT_FALSE(shown("message")) << "over the show";
    EXPECT_TRUE(logged("time passed daily spin"));

    advanceUntil([this] { return !shown("big win"); }, 5s);
    advanceUntil([this] { return shown("message"); }, 0.5s);
    EXPECT_EQ(text("free spins"), "1");
}

TEST_F(Bonus, OneChestPaysOnce) {
    const Window scatters{{7, 1, 2, 3, 4}, {0, 2, 7, 4, 0}, {0, 1, 3, 4, 7}};
    openMachine("SlotTemple");
    spinTo(scatters);
    advance(0.7s);
    tap("chest 0");
    EXPECT_EQ(wallet(), "1000.25");

    advance(1s);
    snapshot("slots-chests");
    tap("chest 1");
    tap("chest 2");
    item<Button>("chest 1").tap();
    advance(1.1s);
    snapshot("slots-chest-open");
    const int coins = text("chest coins 1").remove(',').toInt();
    EXPECT_THAT(coins, testing::AllOf(testing::Ge(1000), testing::Le(3000)));
    EXPECT_EQ(text("chest coins 2"), "");
    advance(1.5s);
    EXPECT_FALSE(shown("chests"));
    EXPECT_EQ(wallet(), QString::number(1000 + coins) + ".25");

    // Each time the scatters come back, the chests are dealt afresh, anywhere from the least to the most.
    SceneManager::instance().currentRoot()->setProperty("chestCoins", QVariantList{5, 7});
    std::set<int> paid;
    for (int deal = 0; deal < 16; ++deal) {
        spinTo(scatters);
        advanceUntil([this] { return shown("chests") && !shown("chest blocker"); }, 5s);
        const double before = wallet().toDouble();
        const QString chest = QString::number(deal % 3);
        tap("chest " + chest);
        advance(1.1s);
        const int coins = text("chest coins " + chest).toInt();
        paid.insert(coins);
        EXPECT_DOUBLE_EQ(wallet().toDouble(), before + coins);
        advanceUntil([this] { return !shown("chests"); }, 5s);
        // Their window is still fading away, and no tap acts meanwhile.
        advance(0.5s);
    }
    EXPECT_THAT(paid, ElementsAre(5, 6, 7));
}

TEST_F(Bonus, TimersCountDownAndEndOnce) {
    visitAfter(0min);
    GlobalTimer stored("test", {0, -3, 75, 0});
    EXPECT_EQ(stored.RestTime().GetTimeSpan(), 1h);

    SessionTimer session(2.5);
    std::vector<double> rests;
    int ends = 0;
    session.TickRestFullSecondsEvent.add(this, [&](double rest) { rests.push_back(rest); });
    session.TimePassedEvent.add(this, [&] { ++ends; });
    session.Update(100);
    session.Update(150);
    session.Start();
    for (const double time : {150.5, 151.2, 152.1, 152.6, 160.0})
        session.Update(time);
    EXPECT_THAT(rests, ElementsAre(2.5, 1.5, 0.5));
    EXPECT_EQ(ends, 1);

    // A restart counts the whole time down again, and ends it once more.
    session.Restart();
    for (const double time : {161.2, 162.7})
        session.Update(time);
    EXPECT_THAT(rests, ElementsAre(2.5, 1.5, 0.5, 1.5, 0.5));
    EXPECT_EQ(ends, 2);
}

} // namespace
