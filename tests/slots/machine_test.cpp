/*
 * Plays whole rounds on the three slot machines and checks reels, wins, free spins, auto series,
 * bets, sound, wallet and levels against what the screen and the store show. Most tests rig the
 * window that the reels will stop on, start a spin through the keys or the machine, and advance
 * simulated time until the round is over. One test draws its windows from a seeded generator and
 * compares the winnings with a separate, simpler reading of the pay table. The wallet is checked
 * as stored text, since its fraction must survive the whole coins that the machines deal in.
 */
#include "tests/slots/slot_test.h"

#include "foundation/audio/audio_manager.h"
#include "slots/sound/sound_master.h"
#include "slots/text/sprite_button.h"

#include <QTest>

namespace {

using Machine = SlotTest;

/// The coins of one spin at line bet 1, worked out from the written pay table with no wild variants.
int bruteForceCoins(const Window& window, const std::vector<QList<int>>& lines, const PayTable& table,
                    int wild) {
    // Each line names the row that it crosses on every reel, so the symbol on reel r is
    // window[rows[r]][r]. With rows 1, 1, 1, 1, 1 over a middle row of 4, 4, 4, 0, 1, the run is
    // 3.
    int coins = 0;
    for (const QList<int>& rows : lines) {
        // The symbol on the first reel decides the line, so a wild there stands for itself and not
        // for its neighbour. A wild of -1 matches no symbol, which is how a machine without one is
        // given.
        const int first = window[rows[0]][0];
        int run = 1;
        while (run < rows.size() && (window[rows[run]][run] == first || window[rows[run]][run] == wild))
            ++run;
        // A line pays its best entry and not the sum of them. An entry that asks for more of the
        // first symbol than the run holds is passed over, so a run of 3 never earns the pay for 4.
        int best = 0;
        for (const PayLine& entry : table.payLines) {
            if (entry.line[0] == first && std::ranges::count(entry.line, first) <= run)
                best = std::max(best, entry.pay);
        }
        coins += best;
    }
    return coins;
}

TEST_F(Machine, OpensFromItsLobbyTileBehindTheLoadingPopUpAndLeavesTheSameWay) {
    openLobby();
    tapAndWait("Slots");
    tapAndWait("SlotGems");
    // The snapshot is taken part of the way through loading, when the bar has begun to fill.
    advance(0.4s);
    snapshot("slots-loading");
    EXPECT_GT(item<Picture>("loading bar").fillAmount(), 0);
    waitForScene("SlotGems");
    EXPECT_FALSE(shown("loading"));
    advance(1s);
    EXPECT_EQ(wallet(), "10000.00");
    // On a first visit the day's reward opens over the machine, and it has to be closed before
    // home can be tapped.
    tapAndWait("Collect");

    tapAndWait("home");
    EXPECT_TRUE(shown("loading"));
    waitForScene("HomePage");
}

TEST_F(Machine, EachOneOpensWithAllLinesAndItsPayTable) {
    // The total bet is lines times line bet: 5 × 20, 20 × 10 and 243 × 5. The 243 lines of
    // SlotTemple are as many as the paths through three rows on five reels, 3 to the power of 5.
    for (const auto& [name, lines, totalBet, pages] : {std::tuple("SlotFruits", "5", "100", 3),
                                                       {"SlotGems", "20", "200", 3},
                                                       {"SlotTemple", "243", "1,215", 2}}) {
        openMachine(name);
        advance(1.2s);
        snapshot(name);
        EXPECT_EQ(text("Lines"), lines);
        EXPECT_EQ(text("Total bet"), totalBet);
        // The display drops the fraction that the stored wallet keeps.
        EXPECT_EQ(text("wallet"), "1,000");
        EXPECT_EQ(wallet(), "1000.25");

        tapAndWait("pays");
        for (int page = 0; page < pages; ++page) {
            EXPECT_EQ(
                component<GuiController>().GetPopUpWindowByDescription("pay table")->property("currTabIndex"),
                page);
            snapshot(QStringLiteral("%1-pays-%2").arg(name).arg(page));
            tap("next page");
        }
        tapAndWait("close");
        EXPECT_FALSE(shown("pay table"));
    }
}

TEST_F(Machine, PaysWhatABruteForceReadingOfTheScreenFinds) {
    // Coarse frames keep the 75 spins quick, and the fixed seed gives the same windows on every
    // run.
    frameTime = 0.25s;
    Random::seed(11);
    for (const auto& [name, wild] : {std::pair("SlotFruits", -1), {"SlotGems", 7}, {"SlotTemple", 6}}) {
        openMachine(name);
        std::vector<QList<int>> lines;
        for (const Ref<LineBehavior>& line : component<LinesController>().Lines())
            lines.push_back(line->rows);
        // The reading below uses the machine's own lines, so a line listed twice would be paid
        // twice on both sides and go unnoticed there.
        std::set<QList<int>> distinct(lines.begin(), lines.end());
        ASSERT_EQ(distinct.size(), lines.size());

        int wins = 0;
        for (int spin = 0; spin < 25; ++spin) {
            // Few symbols, so that long lines and wilds are common.
            const std::vector symbols{Random::below(5), Random::below(5), Random::below(5),
                                      std::max(wild, 0)};
            // Three rows, with as many reels as a line has entries. Neither the 8 that brings free
            // spins in SlotGems nor the 7 that brings chests in SlotTemple can be drawn there, so
            // the rounds hold line wins alone.
            Window window(3, std::vector<int>(lines[0].size()));
            for (auto& row : window)
                std::ranges::generate(row, [&] { return Random::pick(symbols); });
            rig(window);
            machine().SpinPress();
            advanceUntil([&] { return !machine().isSpinning(); });

            // If the reels stopped elsewhere, comparing the coins would mean nothing, so the test
            // ends here.
            ASSERT_EQ(windowOnScreen(), window);
            const int coins = bruteForceCoins(window, lines, machine().writtenPayTable(), wild);
            ASSERT_EQ(SlotPlayer::Instance().WinCoins(), coins * controls().LineBet())
                << name << " spin " << spin;
            wins += coins > 0;
            // Keeps the points of many spins from adding up to a level, whose window would open
            // over the machine.
            SlotPlayer::Instance().SetLevelProgress(0);
        }
        // Without enough wins the comparisons above would mostly be of zero with zero.
        EXPECT_GT(wins, 5);
    }
}

TEST_F(Machine, AReelWindsUpOvershootsAndSettlesOnItsStop) {
    // The test follows a tile's place from frame to frame, and coarser steps could jump over the
    // overshoot.
    frameTime = 1s / 60.0;
    openMachine("SlotFruits");
    SlotGroupBehavior& reel = *machine().reels()[0];
    // The same stop again must still turn the reel.
    reel.simulate = true;
    // The reel is told to stop where it already stands.
    reel.simPos = reel.CurrOrderPosition();
    // The middle tile is kept from before the spin, so that its own movement can be measured as
    // the reel winds up.
    const Ref<SlotSymbol> middle = reel.RayCasters()[1]->GetSymbol();
    tap("spin");
    advance(0.2s);
    EXPECT_GT(middle->localPosition().y(), 20);
    advance(0.4s);
    snapshot("slots-spinning");

    // Holds the last offset of the middle tile that was larger than 20 either way. Its sign shows
    // from which side the reel came to rest: below -20 means that it ran past the stop and
    // returned. Frames with no tile under the middle leave it unchanged.
    double lastBeforeRest = 0;
    advanceUntil([&] {
        const Ref<SlotSymbol> tile = reel.RayCasters()[1]->GetSymbol();
        lastBeforeRest =
            tile && std::abs(tile->localPosition().y()) > 20 ? tile->localPosition().y() : lastBeforeRest;
        return !machine().isSpinning();
    });
    EXPECT_LT(lastBeforeRest, -20);
    EXPECT_NEAR(reel.RayCasters()[1]->GetSymbol()->localPosition().y(), 0, 0.01);
    // Window row 2 shows the stop itself, row 1 the next symbol of the strip and row 0 the one
    // after. The remainder wraps round when the stop lies near the strip's end.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(windowOnScreen()[2 - row][0], reel.symbOrder[(reel.simPos + row) % reel.symbOrder.size()]);
}

TEST_F(Machine, AnAutoSeriesAddsExactlyTheWinsShownAndTakesNothing) {
    frameTime = 0.25s;
    Random::seed(5);
    openMachine("SlotFruits");
    controls().SetAutoSpinsCount(60);
    qint64 shownWins = 0;
    // Adds up each round's win as it is settled, to be compared with the wallet at the end.
    machine().EndWinCalcEvent.add(this, [&] { shownWins += SlotPlayer::Instance().WinCoins(); });
    const SpriteButton& autoKey = item<SpriteButton>("auto");
    tap("auto");
    EXPECT_EQ(text("spin hint"), "AUTO");
    EXPECT_EQ(autoKey.sprite(), autoKey.pressedSprite());
    advanceUntil([&] { return !controls().Auto(); }, 1000s);
    // Gives a spin too many the time to start, and the display the time to catch up.
    advance(5s);

    EXPECT_EQ(spinsMade(), 60);
    EXPECT_NE(autoKey.sprite(), autoKey.pressedSprite());
    EXPECT_GT(shownWins, 0);
    // Just the wins are added to the 1000.25 at the start: 60 spins of a series cost nothing here.
    EXPECT_EQ(wallet(), QString::number(1000 + shownWins) + ".25");
    EXPECT_EQ(text("wallet"), coinsText(1000 + shownWins));
}

TEST_F(Machine, ALongPressStartsASeriesAndAPressEndsItWithNoExtraSpin) {
    openMachine("SlotFruits");
    EXPECT_EQ(text("spin hint"), "Hold for AutoSpin");
    rig(Fruit::melonLine);
    waitForInput();
    const QQuickItem& spin = item("spin");
    const QPoint middle = spin.mapToScene(spin.boundingRect().center()).toPoint();
    QTest::mousePress(spin.window(), Qt::LeftButton, {}, middle);
    // The long press takes effect between 1.9 s and 2.1 s. Checking on both sides pins it down
    // without asking for an exact frame.
    advance(1.9s);
    EXPECT_EQ(spinsMade(), 0);
    advance(0.2s);
    QTest::mouseRelease(spin.window(), Qt::LeftButton, {}, middle);
    EXPECT_TRUE(controls().Auto());

    waitForReels();
    // The win's message grows first, and no tap acts meanwhile.
    advance(0.5s);
    // The series is running, so this press ends it; the 10 s that follow would show any spin it
    // still made.
    tap("spin");
    advance(10s);
    EXPECT_EQ(spinsMade(), 1);
    EXPECT_EQ(text("spin hint"), "Hold for AutoSpin");

    // The key stays on while the reels of a stopped series turn, and a tap then starts nothing.
    tap("auto");
    // The first tap ends the series while its reels turn, and the second finds the machine still
    // spinning. The count therefore goes up by one alone, to 2.
    tap("spin");
    tap("spin");
    waitForReels();
    EXPECT_EQ(spinsMade(), 2);

    // A press that ends a series and slides off the key takes nothing from the next tap.
    advance(1s);
    tap("auto");
    // This point lies 40 to the left of the key's edge at half its height, so the release happens
    // outside it.
    const QPoint beside = spin.mapToScene(QPointF(-40, spin.height() / 2)).toPoint();
    QTest::mousePress(spin.window(), Qt::LeftButton, {}, middle);
    QTest::mouseMove(spin.window(), beside);
    QTest::mouseRelease(spin.window(), Qt::LeftButton, {}, beside);
    EXPECT_FALSE(controls().Auto());
    waitForReels();
    advance(1s);
    tap("spin");
    // Three series made one spin each and this tap the fourth. It would be 3 if the press that
    // slid away had left the key ignoring its next tap.
    EXPECT_EQ(spinsMade(), 4);
}

TEST_F(Machine, FreeSpinsPlayThemselvesWithTheControlsLockedAndRunOut) {
    openMachine("SlotGems");
    spinTo({{8, 0, 1, 2, 3}, {1, 2, 8, 3, 4}, {2, 3, 4, 0, 8}});
    advance(0.5s);
    snapshot("slots-free-spins");
    // The three 8s, on the first, third and fifth reel, bring five free spins.
    EXPECT_EQ(text("free spins"), "5");
    EXPECT_EQ(wallet(), "1200.25");

    // Each reel shows its own number on every row, so no line can win, and without an 8 no further
    // free spins are added.
    rig({{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}});
    // The third spin is the second free one, so the keys are tried in the middle of the free
    // series.
    advanceUntil([&] { return spinsMade() == 3; });
    tap("Line bet plus");
    tap("line button 3");
    EXPECT_EQ(text("Total bet"), "200");
    EXPECT_FALSE(item<Button>("home").interactable());
    advance(30s);
    // One paid for by the tap and five free ones; 30 s is long enough for a seventh to show.
    EXPECT_EQ(spinsMade(), 6);
    EXPECT_FALSE(shown("free spins"));
    EXPECT_TRUE(item<Button>("home").interactable());
}

TEST_F(Machine, AutoIsLockedWithTheOtherKeysDuringASpinAndWhileFreeSpinsArePending) {
    openMachine("SlotGems");
    rig({{8, 0, 1, 2, 3}, {1, 2, 8, 3, 4}, {2, 3, 4, 0, 8}});
    tap("spin");
    advance(0.5s);
    snapshot("slots-auto-locked-in-spin");
    EXPECT_FALSE(item<Button>("auto").interactable());
    tap("auto");
    EXPECT_FALSE(controls().Auto());

    waitForReels();
    advance(0.5s);
    // With the reels at rest, the lock checked next can come from the pending free spins alone.
    ASSERT_FALSE(machine().isSpinning());
    EXPECT_EQ(text("free spins"), "5");
    snapshot("slots-auto-locked-in-free-spins");
    EXPECT_FALSE(item<Button>("auto").interactable());
    tap("auto");
    EXPECT_FALSE(controls().Auto());

    rig({{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}});
    advance(30s);
    EXPECT_EQ(spinsMade(), 6);
    EXPECT_FALSE(controls().Auto());
    EXPECT_TRUE(item<Button>("auto").interactable());
}

TEST_F(Machine, ASpinDuringTheWinShowEndsTheEarlierRound) {
    openMachine("SlotFruits");
    spinTo(Fruit::melonLine);
    advance(1s);
    rig(Fruit::nothing);
    controls().SetAutoSpinsCount(2);
    tap("auto");
    // Calls the machine directly, past the keys, while the series' first spin has just begun. It
    // adds no spin: the 3 below are the first one and the series' two.
    machine().SpinPress();
    advance(20s);
    EXPECT_EQ(spinsMade(), 3);
    // The melon line's 1000 coins are paid once, although its show was cut short.
    EXPECT_EQ(wallet(), "2000.25");
    EXPECT_FALSE(logged("lineWin : "));
    // The cancelled show never ends, so an earlier round left running would wait on it for ever.
    EXPECT_EQ(machine().runningSequences(), 0);

    // The next series counts its spins from none again.
    tap("auto");
    advance(20s);
    // Two more after the 3 so far. A counter carried over from the first series would end this one
    // too early.
    EXPECT_EQ(spinsMade(), 5);
}

TEST_F(Machine, HeldReelsStandStillAndRaiseTheShownBet) {
    openMachine("SlotFruits");
    spinTo(Fruit::nothing);
    for (const char* key : {"hold 1", "hold 0", "hold 2"})
        tap(key);
    EXPECT_EQ(text("hold multiplier"), "4");
    EXPECT_EQ(text("Total bet"), "400");
    snapshot("slots-hold");
    // The outer reels are asked for 6, so one that turned in spite of its hold would show it. Reel
    // 1 was tapped first, yet after the third tap it is the one that turns to the rigged 0s, so
    // two reels at most stay held.
    spinTo({{6, 0, 6}, {6, 0, 6}, {6, 0, 6}});
    EXPECT_EQ(windowOnScreen(), (Window{{1, 0, 3}, {4, 0, 1}, {2, 0, 4}}));
}

TEST_F(Machine, BetKeysAndLineButtonsSetWhatIsPlayed) {
    openMachine("SlotGems");
    // Each row starts from what the row above left, so the order matters. A lit line's button
    // turns it off and plays one line fewer, but never less than 1: button 20 gives 19, and button
    // 2 gives 1. A dark line's button plays up to that line. The line bet moves by 5 within 1 to
    // 20, so 10 goes to 5 and then to 1.
    for (const auto& [key, lines, lineBet, total] : {std::tuple("line button 20", "19", "10", "190"),
                                                     {"line button 1", "1", "10", "10"},
                                                     {"line button 1", "1", "10", "10"},
                                                     {"Line bet minus", "1", "5", "5"},
                                                     {"Line bet minus", "1", "1", "1"},
                                                     {"Lines minus", "1", "1", "1"},
                                                     {"line button 4", "4", "1", "4"},
                                                     {"max bet", "20", "20", "400"},
                                                     {"Line bet plus", "20", "20", "400"},
                                                     {"line button 2", "1", "20", "20"},
                                                     {"Lines plus", "2", "20", "40"}}) {
        tap(key);
        EXPECT_THAT((QStringList{text("Lines"), text("Line bet"), text("Total bet")}),
                    ElementsAre(lines, lineBet, total))
            << key;
    }
    for (const auto& [key, count] :
         {std::pair("Auto spins plus", "11"), {"Auto spins minus", "10"}, {"Auto spins minus", "9"}}) {
        tap(key);
        EXPECT_EQ(text("Auto spins"), count) << key;
    }
    advance(0.4s);
    snapshot("slots-line-burn");
    // Lines 2 and 3 both show three of a kind, and only line 2 is played.
    spinTo({{4, 4, 4, 0, 1}, {0, 1, 2, 3, 0}, {6, 6, 6, 1, 2}});
    EXPECT_EQ(SlotPlayer::Instance().WinCoins(), 15 * 20);
}

TEST_F(Machine, CanBeLeftAtAnyMoment) {
    // Holds line wins as well as the three 7s that bring the chests, so that the delays below can
    // fall into as many stages of a round as possible.
    const Window everything{{5, 5, 5, 5, 7}, {5, 6, 7, 5, 1}, {7, 5, 5, 5, 5}};
    for (const Seconds delay : {0.1s, 1.0s, 4.5s, 7.5s, 9.0s, 10.5s}) {
        openMachine("SlotTemple");
        rig(everything);
        tap("spin");
        advance(delay);
        press(Qt::Key_Escape);
        step();
        EXPECT_EQ(scene(), "Splash");
        // Time runs on after the scene has gone, so that anything left waiting from the round
        // would now fire.
        advance(0.5s);
    }
    openMachine("SlotGems");
    tap("pays");
    // The test ends while the pay table is still opening, and the tear-down has to cope with that.
    step();
}

TEST_F(Machine, FollowsTheAppsSoundSettings) {
    openMachine("SlotFruits");
    rig(Fruit::melonLine);
    tap("spin");
    EXPECT_THAT(SoundMaster::Instance().playing(), ElementsAre("fruits.mp3", "reels.wav"));
    waitForReels();
    EXPECT_THAT(SoundMaster::Instance().playing(), ElementsAre("fruits.mp3"));
    EXPECT_THAT(AudioManager::_instance().playing(), testing::Each("button-click.wav"));
    // An empty list would satisfy the check before this one, so the click has to be shown to be
    // there.
    EXPECT_THAT(AudioManager::_instance().playing(), Not(IsEmpty()));
    openScene("HomePage");
    EXPECT_THAT(AudioManager::_instance().playing(), Contains("background.mp3"));

    // Both are switched off before the machine opens, so neither its music nor its reels may start
    // at all.
    AudioManager::_instance().switchMusic(false);
    AudioManager::_instance().switchSound(false);
    openMachine("SlotFruits");
    rig(Fruit::nothing);
    tap("spin");
    EXPECT_THAT(SoundMaster::Instance().playing(), IsEmpty());
    waitForReels();
    EXPECT_THAT(SoundMaster::Instance().playing() + AudioManager::_instance().playing(), IsEmpty());
}

TEST_F(Machine, TheWalletIsReadRoundedAndWrittenExactly) {
    openMachine("SlotFruits");
    SlotPlayer& player = SlotPlayer::Instance();
    // Coins rounds halves to the even number, 12.5 to 12 and 13.50 to 14, while AddCoins works on
    // the exact text. Unreadable text counts as 0, a sum below 0 is stored as 0, amounts beyond 32
    // bits are kept, and the last row is already at the top, where 5 more change nothing.
    for (const auto& [before, coins, after] :
         {std::tuple("12.5", 12LL, "17.5"),
          {"13.50", 14, "18.5"},
          {"junk", 0, "5"},
          {"-9", -9, "0"},
          {"2147483647.01", 2147483647, "2147483652.01"},
          {"9999999999999999.99", 10000000000000000, "9999999999999999.99"}}) {
        store().setText(Key::wallet, before);
        EXPECT_EQ(player.Coins(), coins);
        player.AddCoins(5);
        EXPECT_EQ(wallet(), after);
    }
    store().setText(Key::wallet, "5.4");
    // A count stored under this other key must not replace the wallet's own value.
    store().setWhole("orbel_slot_coins", 900);
    openMachine("SlotGems");
    EXPECT_EQ(wallet(), "5.4");
    // The display rounds 5.4 to 5 and fills it up to two digits.
    EXPECT_EQ(text("wallet"), "05");
}

TEST_F(Machine, ALevelsRewardIsOfferedOnce) {
    openMachine("SlotFruits");
    // Half a point short of a level, so that even a losing spin passes it.
    SlotPlayer::Instance().SetLevelProgress(99.5);
    tapAndWait("level button");
    snapshot("slots-level");
    EXPECT_EQ(text("level points"), "99.5");
    tapAndWait("close");

    spinTo(Fruit::nothing);
    advance(1s);
    snapshot("slots-level-up");
    EXPECT_EQ(text("level"), "Level 1");
    EXPECT_EQ(text("level reward"), "3000");
    tap("Collect");
    tapAndWait("spin");
    // The 3000 of the reward on top of 1000.25, given once although the machine is played on at
    // once.
    EXPECT_EQ(wallet(), "4000.25");

    openMachine("SlotGems");
    advance(1s);
    EXPECT_FALSE(shown("level up"));
    EXPECT_EQ(text("level"), "Level 1");
    SlotPlayer::Instance().AddLevelProgress(250);
    // 250 points are two levels of 100, so the reward is twice 3000. The 50 left over are dropped,
    // not carried into the next level.
    EXPECT_EQ(text("level reward"), "6000");
    EXPECT_EQ(SlotPlayer::Instance().LevelProgress(), 0);

    // The next run goes on from the level and the points reached.
    SlotPlayer::Instance().AddLevelProgress(12.5);
    const QString level = text("level");
    launch();
    openMachine("SlotGems");
    EXPECT_EQ(text("level"), level);
    tapAndWait("level button");
    EXPECT_EQ(text("level points"), "12.5");
    tapAndWait("close");

    // A winning spin earns more than a losing one: three amethysts in the middle pay 40.
    spinTo({{1, 2, 3, 4, 1}, {0, 0, 0, 1, 2}, {2, 3, 4, 1, 3}});
    advance(2s);
    // The line bet of 10 times the 4 that the three symbols pay.
    EXPECT_EQ(text("Win"), "40");
    tapAndWait("level button");
    // The winning spin brought 2 points on top of the stored 12.5.
    EXPECT_EQ(text("level points"), "14.5");
}

TEST_F(Machine, StoredPointsPastALevelGiveTheirLevelsOnce) {
    openMachine("SlotFruits");
    // Written straight into the store, past the player's own limits, and read at the next launch.
    store().setReal("orbel_slot_level_progress", 250);
    launch();
    openMachine("SlotGems");
    advance(1s);
    EXPECT_EQ(text("level"), "Level 2");

    launch();
    openMachine("SlotGems");
    advance(1s);
    // Had the 250 stayed in the store, this second launch would have added two more levels.
    EXPECT_EQ(text("level"), "Level 2");
    EXPECT_FALSE(shown("level up"));
    tapAndWait("level button");
    EXPECT_EQ(text("level points"), "00.0");
}

} // namespace
