/*
 * Plays whole spins on rigged windows and checks what the win shows draw, pay and leave behind. A
 * test opens a machine, spins to a window, then moves time on by set steps and looks at the
 * screen, the wallet or the log. The steps add up, so changing one shifts the moment at which the
 * later checks look. Jackpots and the wallet carry over from spin to spin within a test.
 */
#include "tests/slots/slot_test.h"

namespace {

class Show : public SlotTest {
protected:
    /// The numbers of the lines that are drawn.
    std::vector<int> drawnLines() {
        std::vector<int> numbers;
        for (const Ref<LineBehavior>& line : component<LinesController>().Lines()) {
            // A line may have no renderer, and then it counts as not drawn.
            const Ref<SlotLineRenderer> renderer = line->find<SlotLineRenderer>();
            if (renderer && std::ranges::any_of(renderer->findAll<Picture>(),
                                                [](Picture* part) { return part->isVisible(); }))
                numbers.push_back(line->number);
        }
        return numbers;
    }
};

// Four sevens, one in each corner. The MAXI window below adds a fifth and the MEGA window a sixth.
const Window miniWindow{{6, 2, 6}, {4, 5, 1}, {6, 3, 6}};

TEST_F(Show, EachJackpotIsPaidOnceAndStartsAgain) {
    openMachine("SlotFruits");
    spinTo(Fruit::nothing);
    openMachine("SlotFruits");
    // Each spin adds one coin to all three jackpots, and reopening the machine keeps the growth.
    // MINI is won on the second spin at 102, MAXI on the third at 303 and MEGA on the fourth at
    // 2004, so the order of the cases matters.
    EXPECT_EQ(text("MEGA amount"), "2,001");

    // No line of these windows pays, so the wallet gains the jackpot alone.
    const struct {
        QString name;
        Window window;
        QString won, start, wallet;
    } jackPots[] = {{"MINI", miniWindow, "102", "100", "1102.25"},
                    {"MAXI", {{6, 2, 6}, {6, 5, 1}, {6, 3, 6}}, "303", "300", "1405.25"},
                    {"MEGA", {{6, 2, 6}, {6, 5, 6}, {6, 3, 6}}, "2004", "2,000", "3409.25"}};
    for (const auto& jackPot : jackPots) {
        spinTo(jackPot.window);
        advance(1.2s);
        snapshot("slots-jackpot-" + jackPot.name);
        EXPECT_EQ(text("figure"), jackPot.won);
        EXPECT_TRUE(shown("jackpot halo"));
        EXPECT_TRUE(shown("coin"));
        advance(2s);
        // The jackpot is back at its start while the message of the win is still on show.
        EXPECT_EQ(text("won amount"), jackPot.start);
        EXPECT_EQ(text("Win"), coinsText(jackPot.won.toInt()));
        EXPECT_TRUE(shown("jackpot win"));
        advance(8s);
        EXPECT_FALSE(shown("jackpot win"));
        EXPECT_EQ(wallet(), jackPot.wallet);
    }
    spinTo(Fruit::nothing);
    EXPECT_FALSE(shown("jackpot halo"));
    EXPECT_EQ(text("MEGA amount"), "2,001");
}

TEST_F(Show, JackpotsGrowByAShareOfTheirStartWhereTheMachineSaysSo) {
    openMachine("SlotTemple");
    // One spin adds a hundredth of each start: 5 to 500, 15 to 1,500 and 60 to 6,000.
    spinTo({{0, 3, 0, 1, 2}, {1, 4, 1, 2, 3}, {2, 5, 2, 3, 4}});
    EXPECT_THAT((QStringList{text("MINI amount"), text("MAXI amount"), text("MEGA amount")}),
                ElementsAre("505", "1,515", "6,060"));
}

TEST_F(Show, LeavingDuringAJackpotShowDoesNotKeepItFull) {
    openMachine("SlotFruits");
    // The spin adds one coin, so 701 is won and 1000.25 becomes 1701.25. No time passes between
    // the reels' stop and launch(), so payment and restart must not wait for the end of the show.
    controls().SetJackPotCount(700, JackPotType::Mini);
    spinTo(miniWindow);
    launch();
    openMachine("SlotFruits");
    EXPECT_EQ(wallet(), "1701.25");
    EXPECT_EQ(text("MINI amount"), "100");
}

TEST_F(Show, SequencedLinesTakeTurnsAndLoop) {
    openMachine("SlotGems");
    spinTo({{4, 4, 7, 4, 1}, {0, 1, 2, 3, 0}, {2, 2, 2, 1, 3}});
    advance(0.1s);
    snapshot("slots-gems-win");
    // With three seconds to a line, the checks fall at 0.1, 3.2, 6.3, 9.4 and 12.5 seconds, the
    // last one in the second round. The log still holds four wins after it, as the loop does not
    // report them again.
    for (const int line : {2, 3, 7, 19, 2}) {
        EXPECT_THAT(drawnLines(), ElementsAre(line));
        advance(3.1s);
    }
    EXPECT_THAT(log.filter("lineWin : "), SizeIs(4));
    EXPECT_TRUE(logged("lineWin : Pay: 50 ; FreeSpin: 0 ; PayMult: 1 ; FreeSpinsMult: 1"));
}

TEST_F(Show, ALineIsShownForThreeSecondsAtLeast) {
    openMachine("SlotGems");
    // One second is asked for, yet the first line is still drawn at 2.9 seconds and gives way by
    // 3.1.
    component<WinController>().setProperty("lineWinShowTime", 1.0);
    spinTo({{4, 4, 7, 4, 1}, {0, 1, 2, 3, 0}, {2, 2, 2, 1, 3}});
    advance(2.9s);
    EXPECT_THAT(drawnLines(), ElementsAre(2));
    advance(0.2s);
    EXPECT_THAT(drawnLines(), ElementsAre(3));
}

TEST_F(Show, APressDuringTheLoopingShowRestoresEveryTile) {
    openMachine("SlotTemple");
    spinTo({{1, 1, 2, 3, 0}, {0, 6, 1, 4, 2}, {3, 2, 4, 1, 5}});
    advance(4.05s);
    snapshot("slots-temple-win");
    EXPECT_THAT(drawnLines(), SizeIs(testing::Gt(5)));
    // More than five lines are drawn but just five effects, so a tile that several lines cross
    // gets one.
    EXPECT_THAT(items("win effect"), SizeIs(5));
    EXPECT_THAT(items("sparkles"), SizeIs(5));

    tap("spin");
    EXPECT_THAT(drawnLines(), IsEmpty());
    EXPECT_FALSE(shown("win effect") || shown("sparkles"));
    // The press itself has to undo what the show did to the tiles, as no time is moved on before
    // this check.
    for (const Ref<SlotSymbol>& tile : machine().node()->findAll<SlotSymbol>()) {
        EXPECT_EQ(tile->localScale(), QVector3D(1, 1, 1));
        EXPECT_TRUE(tile->picture().isActive());
    }
}

TEST_F(Show, StrokesThatLieOnOneAnotherAreDrawnSixteenDeepAndTheTopOnesFirst) {
    openMachine("SlotTemple");
    const auto partsDrawn = [this](int number) {
        const Ref<SlotLineRenderer> renderer =
            component<LinesController>().Lines().at(number - 1)->find<SlotLineRenderer>();
        return renderer ? std::ranges::count_if(renderer->findAll<Picture>(), &Picture::isVisible) : 0;
    };
    const auto allPartsDrawn = [&] {
        std::ptrdiff_t parts = 0;
        for (int number = 1; number <= 243; ++number)
            parts += partsDrawn(number);
        return parts;
    };
    // With one symbol everywhere, all 3 * 3 * 3 * 3 * 3 = 243 lines win. Each has 5 joints and 4
    // segments, hence the 9 parts of the topmost line.
    spinTo(Window(3, std::vector<int>(5, 0)));
    advanceUntil([&] { return partsDrawn(243) > 0; }, 10s);

    // Each of the 15 joints lies under 81 lines and each of the 36 segments under 27, and the lines that come
    // later in the list are drawn over the earlier ones.
    EXPECT_EQ(allPartsDrawn(), (15 + 36) * 16);
    EXPECT_EQ(partsDrawn(243), 9);
    EXPECT_EQ(partsDrawn(1), 0);
    // Hiding the top line frees one place in each of its nine stacks, and a line from beneath
    // fills it, so the total stays the same.
    component<LinesController>().Lines().back()->SetLineVisible(false);
    EXPECT_EQ(partsDrawn(243), 0);
    EXPECT_EQ(allPartsDrawn(), (15 + 36) * 16);
    // Shown again after the others, the first line still lies beneath them.
    component<LinesController>().Lines().front()->SetLineVisible(false);
    component<LinesController>().Lines().front()->SetLineVisible(true);
    EXPECT_EQ(partsDrawn(1), 0);

    // The big win's message grows first, and no tap acts meanwhile.
    advance(0.5s);
    tap("spin");
    EXPECT_EQ(allPartsDrawn(), 0);

    // A line of dots that burns as it is chosen goes out with the rest when a spin starts.
    openMachine("SlotFruits");
    tap("Lines minus");
    tap("Lines plus");
    advance(0.4s);
    EXPECT_THAT(drawnLines(), Not(IsEmpty()));
    tap("spin");
    EXPECT_THAT(drawnLines(), IsEmpty());
}

TEST_F(Show, TapsPassThroughABigWinShowAndItsFades) {
    openMachine("SlotFruits");
    // Three taps 0.19 s apart: a quick player, who means each of them.
    const auto threeStepsDown = [this] {
        // The point is looked up once, so that all three taps land on the same spot. Both rounds
        // start from the max bet, which makes their results comparable.
        const QPoint minus = centreOf(item("Line bet minus"));
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                advance(0.19s);
            tapAt(minus);
        }
        return text("Line bet");
    };
    tap("max bet");
    const QString atRest = threeStepsDown();

    tap("max bet");
    spinTo({{1, 2, 3}, {6, 6, 6}, {2, 3, 5}});
    advanceUntil([&] { return shown("big win"); }, 3s);
    // Stops at the first moment the show is gone, so the taps that follow come without a pause.
    advanceUntil([&] { return !shown("big win"); }, 5s);
    EXPECT_EQ(threeStepsDown(), atRest) << "right after the show";
}

TEST_F(Show, SpaceOnSpinSpinsDuringABigWinShowAndNotUnderTheLevelUpWindow) {
    openMachine("SlotFruits");
    const auto spaceOnSpin = [this] {
        item("spin").forceActiveFocus();
        const int before = spinsMade();
        press(Qt::Key_Space);
        return spinsMade() - before;
    };
    spinTo(Fruit::sevenLine);
    advanceUntil([&] { return shown("big win"); }, 3s);
    advance(1s);
    ASSERT_TRUE(shown("big win"));
    EXPECT_EQ(spaceOnSpin(), 1) << "the show takes no key";
    // The reels are still rigged to the sevens, so this spin brings another big win, and the five
    // seconds let its show pass.
    waitForReels();
    advance(5s);

    // The window of a new level covers the machine, and takes the keys as well as the taps.
    SlotPlayer::Instance().AddLevelProgress(SlotPlayer::progressPerLevel);
    advance(1s);
    ASSERT_TRUE(shown("level up"));
    // The button itself still accepts input, so it is the window above that has to hold back the
    // key and the taps.
    ASSERT_TRUE(item<Button>("spin").interactable());
    EXPECT_EQ(spaceOnSpin(), 0);
    for (const Pointer by : bothPointers) {
        pointer = by;
        tapAt(centreOf(item("spin")));
        EXPECT_EQ(spinsMade(), 2) << pointerName(by);
    }
    tap("Collect");
    advance(0.5s);
    EXPECT_EQ(spaceOnSpin(), 1);
}

TEST_F(Show, ABigWinGetsItsMessageAndEndlessShowsLeaveNothingBehind) {
    openMachine("SlotFruits");
    spinTo({{1, 2, 3}, {6, 6, 6}, {2, 3, 5}});
    advance(1.2s);
    snapshot("slots-big-win");
    EXPECT_EQ(text("figure"), "2000");
    EXPECT_THAT(drawnLines(), IsEmpty());
    advance(2.4s);
    snapshot("slots-jump");
    EXPECT_FALSE(shown("big win"));
    EXPECT_EQ(text("Win"), "2,000");
    // A win of just the least that counts as big gets the message too, and three grapes (800) do not.
    for (const auto& [window, big] :
         {std::pair(Fruit::melonLine, true), {{{1, 2, 3}, {3, 3, 3}, {2, 4, 5}}, false}}) {
        spinTo(window);
        advance(1.2s);
        EXPECT_EQ(shown("big win"), big) << text("Win").toStdString();
        advance(2.4s);
    }

    // The losing spin ends the looping show before the objects are counted. The first round sets
    // the mark, since it may create things that are kept for reuse; a second round must add none.
    const auto objectsAfterARound = [this] {
        spinTo(Fruit::melonLine);
        advance(7s);
        spinTo(Fruit::nothing);
        return machine().node()->findChildren<QObject*>().size();
    };
    const auto objects = objectsAfterARound();
    EXPECT_EQ(objectsAfterARound(), objects);
}

} // namespace
