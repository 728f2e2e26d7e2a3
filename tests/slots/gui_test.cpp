/*
 * Plays the part of a player at the slot screens, by mouse and by finger, and checks that windows,
 * keys, bars and touch pads answer as they should, above all while a window fades in or out. One
 * table of windows that open by themselves drives both the spin key's test and those of the
 * control panel, which hold a press down while the window comes. The touch pads are tried on a
 * small scene of their own, whose buttons write their events into a shared list that is emptied
 * after every swipe. Simulated time moves on through advance and step, so the waits between input
 * and check are part of what is tested.
 */
#include "tests/slots/slot_test.h"

#include "slots/bonus/daily_reward.h"
#include "slots/controls/menu_controllers.h"
#include "slots/gui/gui_slider.h"
#include "slots/gui/p_slider.h"
#include "slots/text/sprite_button.h"
#include "slots/touch/touch_pad.h"
#include "slots/tween/world_position.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

namespace {

/// A window that opens by itself, and the press that it meets.
struct SelfOpening {
    const char* name;
    /// Opens the machine, up to the moment when the player presses.
    std::function<void()> reach;
    /// Runs while the press is held down.
    std::function<void()> open;
    /// What the player taps to close it.
    const char* close;
    /// How long the press is held down.
    Seconds press = 0.3s;
};

class Gui : public SlotTest {
protected:
    // The steps of an entry run in a fixed order: reach, press down, open, hold for the given
    // time, lift, then tap the closing key. The functions hold this fixture's pointer, so the list
    // must not outlive the test.
    std::vector<SelfOpening> selfOpeningWindows() {
        // Waiting until input is taken matters here: a press that the gate refused would prove
        // nothing about a press cut short by a window.
        const auto atRest = [this] {
            openMachine("SlotFruits");
            waitForInput();
        };
        const auto message = [] {
            GuiController::Instance().ShowMessageWithCloseButton("Hello", "there", [] {});
        };
        return {
            // On the first visit the day's reward comes due, and its window opens just after the machine; the
            // player presses as the machine shows.
            {"the daily reward",
             [this] {
                 // As on a first visit.
                 if (DailyRewardController::hasInstance())
                     DailyRewardController::Instance().ResetData();
                 // There is no wait for input after this, and the open step is empty, because the
                 // window comes by itself while the press is held.
                 openScene("SlotFruits");
             },
             [] {}, "Collect"},
            {"a message, on a tap", atRest, message, "Close"},
            {"a message, on a press as long as a long press", atRest, message, "Close", 2.5s},
        };
    }
};

// After No has been answered, neither the quick tap on Yes nor the direct CloseWindow may run a
// callback again, so the list ends with the one word.
TEST_F(Gui, AMessageShowsOnlyTheAnswersGivenAndRunsOneOnce) {
    openMachine("SlotFruits");
    GuiController& gui = GuiController::Instance();
    QStringList answers;
    const auto window = gui.ShowMessageWithYesNoButton(
        "Sure?", "Really?", [&] { answers << "yes"; }, [&] { answers << "no"; });
    // A message does not count as a pop-up in the same moment that it is asked for; 0.3 s later it
    // does. Code that asks HasNoPopUp straight after showing a message still gets true.
    EXPECT_TRUE(gui.HasNoPopUp());
    advance(0.3s);
    snapshot("slots-message");
    EXPECT_FALSE(gui.HasNoPopUp());
    EXPECT_FALSE(shown("Close"));
    tap("No");
    tapAtOnce("Yes");
    window->CloseWindow();
    advance(0.3s);
    EXPECT_THAT(answers, ElementsAre("no"));
    // The handle turns false once the window is gone, so a caller may keep it and test it before
    // use.
    EXPECT_FALSE(window);

    // Closing in the same statement comes before the window has opened, and it must neither appear
    // later nor stay counted as a pop-up.
    gui.ShowMessageWithCloseButton("Gone", "before it has opened", [] {})->CloseWindow();
    advance(0.5s);
    EXPECT_TRUE(gui.HasNoPopUp());
    EXPECT_FALSE(shown("message"));
    // A description that matches no window is answered with a log line and nothing else that the
    // test can see.
    gui.ShowPopUpByDescription("shop");
    EXPECT_TRUE(logged("Prefab not found : shop"));
}

TEST_F(Gui, NoTapOrKeyReachesTheMachineWhileAWindowFadesInOrOut) {
    openMachine("SlotFruits");
    waitForInput();
    int closes = 0;
    const auto window =
        GuiController::Instance().ShowMessageWithCloseButton("Hello", "there", [&closes] { ++closes; });
    advance(0.1s);
    tapAtOnce("Close");
    // The focus goes to spin so that the Space key is aimed at it; without focus there, a missing
    // spin would prove little.
    item("spin").forceActiveFocus();
    press(Qt::Key_Space);
    press(Qt::Key_Escape);
    step();
    EXPECT_EQ(closes, 0) << "the window's own control, as it fades in";
    EXPECT_EQ(scene(), "SlotFruits") << "the back key, as it fades in";
    // The last tap of a burst, once the fade is over but sooner than a pop-up could grow.
    advance(0.1s);
    // This is 0.2 s after the window was asked for.
    tapAtOnce("Close");
    EXPECT_EQ(closes, 0) << "the window's own control, just after it has faded in";

    waitForInput();
    tap("Close");
    advance(0.1s);
    const QPoint spin = centreOf(item("spin"));
    tapAt(spin);
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    step();
    EXPECT_EQ(scene(), "SlotFruits") << "the back key, as it fades out";
    advance(0.1s);
    tapAt(spin);
    // The count covers the Space of the fade-in as well as the two taps and the Return of the
    // fade-out.
    EXPECT_EQ(spinsMade(), 0);

    tap("spin");
    EXPECT_EQ(spinsMade(), 1) << "once the window has gone";
    // Close was tapped three times, but two of the taps came before the window took input, so the
    // callback ran once.
    EXPECT_EQ(closes, 1);

    // A window closed while it still fades in holds input no longer than its fade-out.
    const auto closedEarly = GuiController::Instance().ShowMessageWithCloseButton("Hello", "again", [] {});
    // At 0.1 s the fade-in is still under way, as the first half of the test showed with the same
    // delay.
    advance(0.1s);
    closedEarly->CloseWindow();
    advance(0.5s);
    render();
    EXPECT_TRUE(InputGate::instance().takesInput());
    EXPECT_FALSE(shown("Close"));
}

// Two pointers and three windows make six rounds. Each one checks the cancelled press first and
// then that the key still works, since a key left stuck would pass the first part.
TEST_F(Gui, APressUnderWayAsAWindowOpensByItselfEndsWithNoSpinAndNoAutoSpin) {
    for (const Pointer by : bothPointers) {
        for (const SelfOpening& window : selfOpeningWindows()) {
            SCOPED_TRACE(std::string(window.name) + ", " + pointerName(by));
            pointer = by;
            window.reach();
            // The rounds compare with a count taken at their own start, so that they don't depend
            // on whether opening a machine sets it back to zero.
            const int spinsBefore = spinsMade();
            const QPoint spin = centreOf(item("spin"));
            pressDownAt(spin);
            window.open();
            // A long press on spin starts a series after about 2 s, so the entry held for 2.5 s
            // would start one if the window did not cancel the press. The entries held for 0.3 s
            // would end as a plain tap instead.
            advance(window.press);
            EXPECT_FALSE(item<Button>("spin").pressed()) << "drawn released while held down";
            liftUpAt(spin);
            EXPECT_TRUE(shown("daily reward") || shown("message"));
            // The check waits 3 s with the window open, long enough for a timer left over from the
            // press to pass the long-press time.
            advance(3s);
            EXPECT_FALSE(controls().Auto()) << "no long press";
            EXPECT_EQ(spinsMade(), spinsBefore);

            tap(window.close);
            advance(5s);
            EXPECT_EQ(spinsMade(), spinsBefore) << "nor a spin by itself once the window has gone";
            tap("spin");
            advance(5s);
            EXPECT_EQ(spinsMade(), spinsBefore + 1);
            EXPECT_FALSE(controls().Auto());
        }
    }
}

TEST_F(Gui, BarsClampAndACarouselTurnsItsPages) {
    Node& root = openSlotQml(R"(Node {
        ProgressBarSlider { fillAmount: 0.35; full: [a, b, c, d] }
        Node { id: a; objectName: "segment" } Node { id: b; objectName: "segment" }
        Node { id: c; objectName: "segment" } Node { id: d; objectName: "segment" }
        GuiSlider { autoScroll: true }
        GuiSlide { width: 200 } GuiSlide { objectName: "second"; width: 400 } })");
    // At a fill of 0.35, three of the four segments are found.
    EXPECT_THAT(items("segment"), SizeIs(3));
    int changes = 0;
    PSlider& bar = *root.find<PSlider>();
    connect(&bar, &PSlider::valueChanged, this, [&] { ++changes; });
    // 1.2 is clamped to 1 and reported once. Setting 1 afterwards changes nothing, so it sends no
    // second signal.
    bar.SetFillAmount(1.2);
    bar.SetFillAmount(1);
    EXPECT_EQ(changes, 1);

    // Positions are measured between centres and the slides lie edge to edge: half of 200 plus
    // half of 400 gives 300. Once the page has turned, the second slide is centred at 0.
    EXPECT_EQ(item<Node>("second").localPosition().x(), 300);
    advance(3.5s);
    EXPECT_EQ(item<Node>("second").localPosition().x(), 0);
}

TEST_F(Gui, TheLevelAndTheLineNumbersFollowThePlayer) {
    openMachine("SlotGems");
    // A line counts as lit when its number has taken the second colour of its ChangeTextColor, so
    // the test follows the colour set in the QML rather than a fixed value.
    const auto lit = [this](int line) {
        Node& tab = item<Node>(QStringLiteral("line button %1").arg(line));
        return tab.find<Label>()->color() == tab.find<ChangeTextColor>()->property("color2").value<QColor>();
    };
    const auto levelBar = [this] {
        for (Picture* picture : item<Node>("level button").findAll<Picture>()) {
            if (picture->source().endsWith("bar.svg"))
                return picture->fillAmount();
        }
        // No fill amount is negative, so a missing bar fails the comparisons below instead of
        // passing as an empty one.
        return -1.0;
    };
    EXPECT_TRUE(lit(20));
    for (const auto& [key, last] : {std::pair("line button 1", 1), {"line button 4", 4}}) {
        tap(key);
        EXPECT_TRUE(lit(last)) << key;
        EXPECT_FALSE(lit(last + 1)) << key;
    }

    SlotPlayer& player = SlotPlayer::Instance();
    EXPECT_EQ(levelBar(), 0);
    player.SetLevelProgress(40);
    advance(0.5s);
    // A level takes 100 points, so 40 of them fill 0.4 of the bar.
    EXPECT_DOUBLE_EQ(levelBar(), 0.4);
    // A level that comes with no change of the points shows all the same.
    player.AddLevel(1);
    EXPECT_EQ(text("level"), "Level 1");
    EXPECT_DOUBLE_EQ(levelBar(), 0.4);
}

TEST_F(Gui, AMenuKeyTakesNoTapWhileItsPanelSlides) {
    Node& root = openSlotQml(R"(Node {
        Node { id: panel; objectName: "panel"; x: 40; y: 30; width: 100; height: 100 }
        Node { id: out; objectName: "end"; x: 400; y: 30; width: 100; height: 100 }
        SpriteButton {
            objectName: "menu"; x: 600; width: 80; height: 80
            sprite: "slots/controls/art/tab.svg"; pressedSprite: "slots/controls/art/tab_down.svg"
            GameMenuButtonBeh { menuPanel: panel; endT: out }
        } })");
    Node& panel = item<Node>("panel");
    const auto& menu = *root.find<SpriteButton>();
    // Both places are read before the first tap, because the panel itself moves and its starting
    // place could not be read later.
    const QPointF in = worldPosition(panel);
    const QPointF out = worldPosition(item<Node>("end"));
    tap("menu");
    EXPECT_FALSE(menu.interactable());
    step();
    // If this tap were taken, the panel would turn back and would not stand at its end 0.2 s
    // later.
    tap("menu"); // halfway out: not taken
    advance(0.2s);
    EXPECT_EQ(worldPosition(panel), out);
    EXPECT_TRUE(menu.interactable());
    EXPECT_EQ(menu.sprite(), "slots/controls/art/tab_down.svg");

    tap("menu");
    advance(0.2s);
    EXPECT_EQ(worldPosition(panel), in);
    EXPECT_EQ(menu.sprite(), "slots/controls/art/tab.svg");
}

TEST_F(Gui, KeysOpenFromTheirLevelAndTheResetKeyGivesBackTheOpeningBalance) {
    // The level and the wallet are stored before the scene is built, so that the player and the
    // lock buttons find them as they start.
    launch();
    store().setText(Key::wallet, "1000.25");
    store().setWhole("orbel_slot_level", 1);
    openSlotQml(R"(Node {
        SlotPlayer { saveData: true }
        LobbyMenuController { id: menu }
        ButtonBase { objectName: "reset"; width: 80; height: 80; onTapped: menu.ResetPlayer() }
        ButtonBase { objectName: "from 0"; x: 100; width: 80; height: 80; LockButton {} }
        ButtonBase { objectName: "from 1"; x: 200; width: 80; height: 80; LockButton { level: 1 } }
        ButtonBase { objectName: "from 2"; x: 300; width: 80; height: 80; LockButton { level: 2 } } })");
    for (const auto& [key, open] : {std::pair("from 0", true), {"from 1", true}, {"from 2", false}})
        EXPECT_EQ(item<Button>(key).interactable(), open) << key;

    // This makes 1500.25; the reset must bring back the 1000.25 that was stored before the scene
    // opened, fraction included.
    SlotPlayer::Instance().AddCoins(500);
    tap("reset");
    EXPECT_EQ(wallet(), "1000.25");
}

// The parameter is the QML type name of the pad under test, which is put into the scene's source,
// so both pads must pass the same checks.
class Touch : public SlotTest, public testing::WithParamInterface<const char*> {
protected:
    // Along x, button a covers 0 to 100 and b 100 to 200, but the panel lies over b from 150 on.
    // The pad ends at 300. The swipes below choose their points by these edges: 20 is on a, 120 on
    // b, 170 on the panel, 280 on the bare pad and 400 outside it.
    void SetUp() override {
        // The pad covers the left of the window alone.
        Node& root = openSlotQml(QStringLiteral(R"(Node { Node { width: 300; height: 100; %1 {}
            Node { objectName: "a"; width: 100; height: 100; SceneButton {} }
            Node { objectName: "b"; x: 100; width: 100; height: 100; SceneButton { canFixed: true } }
            Panel { x: 150; width: 100; height: 100 } } })")
                                     .arg(GetParam()));
        for (SceneButton* button : root.findAll<SceneButton>()) {
            // Builds a handler that ignores the event's argument and notes the button's name with
            // the word given. The button and the word are copied as pointers, which stay valid
            // because the scene and the literals outlast the calls.
            const auto note = [this, button](const char* what) {
                return [=, this](auto&&) { heard << button->node()->name() + what; };
            };
            button->DragEnterEvent.add(this, note(" enter"));
            button->DragExitEvent.add(this, note(" exit"));
            button->DragDropEvent.add(this, note(" drop"));
            button->clickEventAction.add(this, note(" click"));
        }
    }

    // Returns the events of this swipe alone, since the list is emptied as it is handed over.
    // Callers that drop the result still clear it for the next swipe.
    QStringList swipe(int fromX, int toX) {
        waitForInput();
        slide(QPoint(fromX, 50), QPoint(toX, 50));
        step();
        return std::exchange(heard, {});
    }

    QStringList heard;
};

TEST_P(Touch, OnlyAPressAndReleaseOnOneButtonIsAClick) {
    for (const Pointer by : bothPointers) {
        SCOPED_TRACE(pointerName(by));
        pointer = by;
        EXPECT_THAT(swipe(20, 80), ElementsAre("a click", "a drop"));
        // Released on another button, a press is a click for neither: a hears the exit, b the
        // enter and the drop.
        EXPECT_THAT(swipe(20, 120), ElementsAre("a exit", "b enter", "b drop"));
        EXPECT_THAT(swipe(20, 280), ElementsAre("a exit"));
        // The panel hides this half of b, so a press here reaches no button, and in the next swipe
        // moving from b onto the panel counts as leaving b.
        EXPECT_THAT(swipe(170, 170), IsEmpty());
        EXPECT_THAT(swipe(120, 170), ElementsAre("b exit"));

        const SceneButton& toggle = *item<Node>("b").find<SceneButton>();
        // The first click fixes b down and the second frees it, so the next pointer finds it up
        // again.
        for (const bool pressed : {true, false}) {
            swipe(120, 120);
            EXPECT_EQ(toggle.Pressed(), pressed);
        }
        EXPECT_FALSE(TouchPad::Instance().IsTouched());
    }
}

TEST_P(Touch, AButtonDraggedOffStaysPressedDownUntilItsNextRelease) {
    // Less than a drag: the touch ends with no report between its press and its release.
    const int nudge = QGuiApplication::styleHints()->startDragDistance() - 1;
    for (const Pointer by : bothPointers) {
        SCOPED_TRACE(pointerName(by));
        pointer = by;
        // The touch starts on a's last pixel and ends on b. With no move reported, a never hears
        // an exit and gets its click, while the drop goes to the button under the release.
        EXPECT_THAT(swipe(99, 99 + nudge), ElementsAre("a click", "b drop"));
        // This leaves b pressed down, as it was dragged off and never released there.
        EXPECT_THAT(swipe(120, 20), ElementsAre("b exit", "a enter", "a drop"));
        // The same short touch as before now clicks b too, because b was still down from the swipe
        // before. That click frees it, so the next pointer starts afresh.
        EXPECT_THAT(swipe(99, 99 + nudge), ElementsAre("a click", "b click", "b drop"));
    }
}

TEST_P(Touch, LeavingThePadEndsTheTouchAsAReleaseThereWould) {
    for (const Pointer by : bothPointers) {
        SCOPED_TRACE(pointerName(by));
        pointer = by;
        // The point 400 is 100 past the pad's edge. No exit is reported for a, so it is clicked,
        // and no button hears a drop.
        EXPECT_THAT(swipe(20, 400), ElementsAre("a click"));
    }
    // The finger that left rests beside the pad, and another finger's tap on it acts.
    fingerDown(0, {20, 50});
    fingerMove(0, {400, 50});
    // The first finger is still down here, so the pad must have let go of it when it left, not
    // when it lifts.
    fingerTap(1, {120, 50});
    fingerUp(0, {400, 50});
    step();
    EXPECT_THAT(heard, ElementsAre("a click", "b click", "b drop"));
}

// The pad belongs to the finger that landed first until that one lifts. The other finger's press,
// move and release on b leave no event behind.
TEST_P(Touch, ASecondFingerChangesNothing) {
    waitForInput();
    fingerDown(1, {20, 50});
    fingerDown(2, {120, 50});
    fingerMove(2, {140, 50});
    fingerUp(2, {140, 50});
    fingerUp(1, {20, 50});
    step();
    EXPECT_THAT(heard, ElementsAre("a click", "a drop"));
}

// The parameter also becomes part of the test's name, so a pad added here needs a name of letters
// and digits alone, as GoogleTest asks.
INSTANTIATE_TEST_SUITE_P(Pads, Touch, testing::Values("TouchPad", "TouchPadS"),
                         [](const auto& info) { return std::string(info.param); });

/// The keys of the control panel, which the touch pad works, by mouse or by finger.
class Keys : public Gui, public testing::WithParamInterface<AppDriver::Pointer> {
protected:
    // The base set-up has to be called by hand, since this override replaces it, and the pointer
    // is chosen before any input is sent.
    void SetUp() override {
        Gui::SetUp();
        pointer = GetParam();
        openMachine("SlotFruits");
        waitForInput();
    }

    QPoint at(const QString& name) { return centreOf(item(name)); }
    /// The picture that a key shows: "key.svg", or "key_down.svg" while it is pressed down.
    QString look(const QString& key) { return QFileInfo(item<Picture>(key).source()).fileName(); }
    bool padTouched() { return TouchPad::Instance().IsTouched(); }

    /// Two taps in a row at one spot, as quick as a player's double tap.
    void doubleTapAt(QPoint point) {
        // Qt turns a quick second mouse press into a double click, which an item may handle
        // otherwise than a press. The mouse therefore goes through mouseDClick, while a finger
        // simply taps twice.
        if (pointer == Pointer::Finger) {
            tapAt(point);
            tapAt(point);
            return;
        }
        render();
        QTest::mouseDClick(item("spin").window(), Qt::LeftButton, {}, point);
        settle();
    }
};

TEST_P(Keys, TwoQuickTapsOnAKeyAreTwoStepsAndTheNextKeyActsAsItself) {
    controls().SetLineBet(5);
    doubleTapAt(at("Line bet plus"));
    // One step is 5, so 5 becomes 10 and then 15. A second tap lost as a double click would leave
    // 10.
    EXPECT_EQ(text("Line bet"), "15");
    EXPECT_FALSE(padTouched());
    tapAt(at("Line bet minus"));
    EXPECT_EQ(text("Line bet"), "10");
    EXPECT_EQ(look("Line bet plus"), "key.svg");
}

TEST_P(Keys, APressHeldAsAWindowOpensByItselfLeavesTheNextTapToActWhereItLands) {
    for (const SelfOpening& window : selfOpeningWindows()) {
        // One press starts on a key and the other on the reels, where there is no key but the pad
        // is touched all the same.
        for (const char* held : {"Line bet plus", "reel 1"}) {
            SCOPED_TRACE(std::string(window.name) + ", held on " + held);
            window.reach();
            controls().SetLineBet(10);
            const QPoint press = at(held);
            pressDownAt(press);
            window.open();
            advance(window.press);
            EXPECT_EQ(look("Line bet plus"), "key.svg") << "drawn released while held down";
            liftUpAt(press);
            EXPECT_FALSE(padTouched());
            tap(window.close);
            // The bet was set to 10 for this round, so 15 here would mean that the cancelled press
            // still made its step.
            EXPECT_EQ(text("Line bet"), "10");

            tap("Line bet minus");
            EXPECT_EQ(text("Line bet"), "5");
            // A key whose press was cancelled is pressed down no more: a press from elsewhere that ends on
            // it is no click.
            slide(at("reel 1"), at("Line bet plus"));
            // A plus key that was still pressed down would take the release as its click and show
            // 10.
            EXPECT_EQ(text("Line bet"), "5");
            EXPECT_EQ(look("Line bet plus"), "key.svg");
        }
    }
}

TEST_P(Keys, AKeyIsDrawnDownWhileHeldAndADragOffItIsNoClick) {
    EXPECT_EQ(look("Line bet plus"), "key.svg");
    controls().SetLineBet(10);
    pressDownAt(at("Line bet plus"));
    EXPECT_EQ(look("Line bet plus"), "key_down.svg");
    dragTo(at("reel 1"));
    // The key is drawn up again as soon as the drag leaves it, before the release.
    EXPECT_EQ(look("Line bet plus"), "key.svg");
    liftUpAt(at("reel 1"));
    EXPECT_EQ(text("Line bet"), "10");
}

INSTANTIATE_TEST_SUITE_P(By, Keys, testing::ValuesIn(bothPointers), nameOfPointer);

using Fingers = Gui;

// Spin works by itself beside the pad, while the bet keys go through the pad, which serves one
// touch at a time. The resting thumb holds that touch, so the key tap is dropped but the spin is
// taken.
TEST_F(Fingers, AThumbRestingOnTheReelsLeavesSpinToAnotherFingerAndTheKeysToItself) {
    openMachine("SlotFruits");
    rig(Fruit::nothing);
    waitForInput();
    controls().SetLineBet(10);
    const QPoint reels = centreOf(item("reel 1"));
    fingerDown(1, reels);
    fingerTap(0, centreOf(item("Line bet minus")));
    EXPECT_EQ(text("Line bet"), "10") << "a key, as the thumb rests";
    fingerTap(0, centreOf(item("spin")));
    advance(0.5s);
    EXPECT_EQ(spinsMade(), 1);
    EXPECT_FALSE(controls().Auto());
    fingerUp(1, reels);
    waitForReels();
    advance(1s);
    // Lifting the thumb from the reels must not count as another press of spin.
    EXPECT_EQ(spinsMade(), 1);

    const QPoint minus = centreOf(item("Line bet minus"));
    fingerTap(0, minus);
    EXPECT_EQ(text("Line bet"), "5") << "once the thumb has lifted";

    // A finger that lands during the pad's touch is not the pad's, and once that touch is over it keeps no
    // tap from the keys.
    controls().SetLineBet(15);
    // Traced from 15: finger 0 owns the pad's touch and its release gives 10. Finger 1 still rests
    // on the reels, yet the next tap is taken and gives 5.
    fingerDown(0, minus);
    fingerDown(1, reels);
    fingerUp(0, minus);
    fingerTap(0, minus);
    fingerUp(1, reels);
    EXPECT_EQ(text("Line bet"), "5");
}

} // namespace
