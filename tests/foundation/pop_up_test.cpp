/*
 * Drives pop-ups and other screen changes through small QML scenes and checks how panels grow and
 * shrink, who gets taps, keys and input method text while they move or overlap, and in what order
 * waiting tasks get their turn. PopUpUtil, an OpenPopup in the scene or a plain switch of a node
 * starts a change; InputGate then withholds input until the change has ended and a frame begun
 * after it has been shown. Timed checks sit just before or after the end of a 0.3 s growth or a
 * 0.2 s shrink, so a change to those lengths means changing the waits here.
 */
#include "tests/support/app_test.h"

#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "foundation/ui/open_popup.h"
#include "foundation/ui/pop_up_util.h"

#include <QDeadlineTimer>
#include <QInputMethodEvent>

#include <map>
#include <thread>

namespace {

using PopUps = AppTest;

/// Gives the turn the next number of `turns`.
Task noteTurn(PopUpUtil::Place place, int& turns, int& turn) {
    // The two references live on in the suspended coroutine, so the caller's counters must outlast
    // the task. `turn` keeps its old value until the turn comes.
    co_await PopUpUtil::turnOf(std::move(place));
    turn = ++turns;
}

TEST_F(PopUps, GrowToTheSameSizeHoweverTheyAreInterrupted) {
    // The panel's own scale is 0.8 rather than 1, so the last check can tell a restored size from
    // a default one.
    Node& root = openQml(
        R"(Node { Shade { objectName: "Blackin" } Node { objectName: "panel"; active: false; uniformScale: 0.8 }
                  Node { objectName: "other"; active: false } })");
    Node& panel = *root.findChild<Node*>("panel");
    // The pauses cut in at different stages: 0.05 s and 0.1 s interrupt both growth and shrink,
    // 0.25 s interrupts the growth but lets the shrink end, and 0.5 s lets both end. A size
    // remembered in the middle of a motion would make the panel smaller with each round.
    for (const Seconds pause : {0.05s, 0.1s, 0.25s, 0.5s}) {
        PopUpUtil::ButtonClick(panel);
        advance(pause);
        PopUpUtil::ButtonCancel(panel);
        // The backdrop goes as the close begins, without waiting for the shrink.
        EXPECT_FALSE(shown("Blackin"));
        advance(pause);
    }
    EXPECT_FALSE(shown("panel"));
    // Closing a panel that is already closed must leave nothing behind that would disturb the
    // opening that follows at once.
    PopUpUtil::ButtonCancel(panel);
    PopUpUtil::ButtonClick(panel);
    EXPECT_EQ(panel.uniformScale(), 0) << "it grows from nothing";
    advance(0.3s);
    EXPECT_TRUE(shown("Blackin") && shown("panel"));
    EXPECT_FLOAT_EQ(panel.uniformScale(), 0.8F);

    // The backdrop is shared: it stays while another panel is open.
    Node& other = *root.findChild<Node*>("other");
    // Two panels are now open over one backdrop. Closing the second must not hide it, and closing
    // the last one must.
    PopUpUtil::ButtonClick(other);
    advance(0.4s);
    PopUpUtil::ButtonCancel(other);
    advance(0.4s);
    EXPECT_TRUE(shown("Blackin") && shown("panel") && !shown("other"));
    PopUpUtil::ButtonCancel(panel);
    EXPECT_FALSE(shown("Blackin"));
}

TEST_F(PopUps, AClosingPanelTakesNoTapsAndClosesOnce) {
    Node& root = openQml(R"(Node {
        ButtonBase { objectName: "under"; anchors.fill: parent }
        Node { objectName: "panel"; active: false; anchors.fill: parent; ButtonBase { objectName: "button"; anchors.fill: parent } }
    })");
    Node& panel = *root.findChild<Node*>("panel");
    int onPanel = 0;
    int under = 0;
    root.findChild<Button*>("button")->onTap(&panel, [&onPanel] { ++onPanel; });
    item<Button>("under").onTap(&panel, [&under] { ++under; });
    // The panel lies exactly over the button "under", so a tap at its centre can reach either of
    // them, and the two counters tell which one took it.
    PopUpUtil::ButtonClick(panel);
    advance(0.4s);
    tap("button");
    PopUpUtil::ButtonCancel(panel);
    advance(0.1s);
    // This tap falls 0.1 s into the 0.2 s shrink, while the panel is still on the screen.
    tapAtOnce("button");
    PopUpUtil::ButtonCancel(panel);
    // Together the two waits make up the 0.2 s that one shrink takes. Had the second close begun a
    // new one, the panel would be only halfway through it now.
    advance(0.1s);
    EXPECT_FALSE(shown("panel")) << "the second close must not start the shrink again";
    EXPECT_EQ(onPanel, 1);
    EXPECT_EQ(under, 0) << "nor may the tap fall through to what lies under the panel";

    // The block on taps belongs to the close alone: the same panel, opened again, must take them
    // as before.
    PopUpUtil::ButtonClick(panel);
    advance(0.4s);
    tap("button");
    EXPECT_EQ(onPanel, 2);
}

/// What starts a pop-up's motion, how long it lasts, and where the keyboard and a tap go once it is at rest.
struct Motion {
    const char* name;
    // Must return just as the motion begins, since the test measures `length` from that moment. A
    // motion that needs an open panel therefore opens it and waits first.
    std::function<void(Node& root, Node& panel)> start;
    // Input is tried 0.05 s before this runs out, so a value too long would put the try after the
    // end of the hold.
    Seconds length;
    /// The button and the field that take input at rest: on the pop-up, or on the page beneath.
    const char* button;
    const char* field;
};

/// Gives the keyboard to a field's text, as a tap on it would.
void focusOn(Input& field) {
    // The keyboard belongs to the text item inside the Input. Its class is private to Qt Quick, so
    // it is found by class name, among the direct children only.
    for (QQuickItem* child : field.childItems()) {
        if (child->inherits("QQuickTextInput"))
            child->forceActiveFocus();
    }
}

/// Sends text as an input method does, to whatever has the keyboard.
void sendInputMethodText(QQuickWindow& window, const QString& text) {
    // Committed text comes as an event of its own and not as key presses, so holding back keys
    // alone would let it through. The event is delivered before sendEvent returns, which is why it
    // can live on the stack.
    QInputMethodEvent event;
    event.setCommitString(text);
    if (QObject* focused = window.focusObject())
        QCoreApplication::sendEvent(focused, &event);
}

TEST_F(PopUps, WhileAnyMovesNoTapOrKeyActsOnItOrBeneathIt) {
    // The wait of 0.4 s outlasts the 0.3 s growth, so a close that follows starts from a panel at
    // rest.
    const auto openPanel = [this](Node&, Node& panel) {
        PopUpUtil::ButtonClick(panel);
        advance(0.4s);
    };
    // Motions that leave a pop-up open name its own controls, and those that close one name the
    // page's. The object that grows late by itself lies away from the page's controls, so there
    // the page takes input again too.
    const Motion motions[] = {
        {"growing", [](Node&, Node& panel) { PopUpUtil::ButtonClick(panel); }, 0.3s, "on it", "field"},
        {"shrinking",
         [&](Node& root, Node& panel) {
             openPanel(root, panel);
             PopUpUtil::ButtonCancel(panel);
         },
         0.2s, "under", "under field"},
        {"growing late by itself", [](Node& root, Node&) { root.find<OpenPopup>()->StartAnimation(); }, 0.4s,
         "under", "under field"},
        {"closed by another",
         [&](Node& root, Node& panel) {
             openPanel(root, panel);
             root.find<OpenPopup>()->ClosePanel(&panel);
         },
         0.2s, "under", "under field"},
        {"closing an object",
         [&](Node& root, Node& panel) {
             openPanel(root, panel);
             root.find<OpenPopup>()->OnCloseObject(&panel);
         },
         0.2s, "under", "under field"},
        {"shown at once", [](Node& root, Node&) { root.findChild<Node*>("shaded")->setActive(true); }, 0.3s,
         "on the shaded", "shaded field"},
        {"hidden at once",
         [this](Node& root, Node&) {
             root.findChild<Node*>("shaded")->setActive(true);
             advance(0.4s);
             root.findChild<Node*>("shaded")->setActive(false);
         },
         0.2s, "under", "under field"},
    };
    for (const Motion& motion : motions) {
        SCOPED_TRACE(motion.name);
        // The scene is built anew for each motion, so no focus, text or half-finished animation
        // carries over to the next.
        Node& root = openQml(R"(Node {
            Button { objectName: "under"; x: 20; y: 20; text: "Under" }
            Input { objectName: "under field"; x: 20; y: 600; width: 300 }
            Node { objectName: "self"; x: 900; y: 20; width: 100; height: 100; OpenPopup { penal: self } }
            Node { id: self }
            Node { objectName: "shaded"; active: false; x: 900; y: 500; width: 200; height: 100
                ScreenChange { popUp: true }
                Button { objectName: "on the shaded"; text: "Shaded" }
                Input { objectName: "shaded field"; y: 60; width: 200 }
            }
            Node { objectName: "panel"; active: false; x: 300; y: 200; width: 600; height: 300
                Button { objectName: "on it"; text: "On it" }
                Input { objectName: "field"; y: 100; width: 400 }
            }
        })");
        int taps = 0;
        // All the buttons share one counter, and all the fields another, so input that lands on
        // the wrong control is noticed as well.
        for (Button* button : root.findAll<Button>())
            button->onTap(&root, [&taps] { ++taps; });
        int returns = 0;
        for (Input* field : root.findAll<Input>())
            QObject::connect(field, &Input::accepted, &root, [&returns] { ++returns; });
        // The OpenPopup in the scene animates by itself when the scene opens. That has to be over
        // before the motion under test begins, or its hold would be mixed up with the one being
        // measured.
        advance(0.5s);
        waitForInput();

        motion.start(root, *root.findChild<Node*>("panel"));
        // A motion of 0.3 s, for example, is tried at 0.25 s, which also catches a hold that ends
        // a little early.
        advance(motion.length - 0.05s);
        QQuickItem& button = *root.findChild<QQuickItem*>(motion.button);
        Input& field = *root.findChild<Input*>(motion.field);
        // Space on the button, Return and an input method's text in the field, and a tap.
        const auto tryEverything = [&] {
            button.forceActiveFocus();
            press(Qt::Key_Space);
            focusOn(field);
            press(Qt::Key_Return);
            sendInputMethodText(*root.window(), "7");
            tapAt(centreOf(button));
        };
        // The first round must leave no trace, now or later. Had its input been queued instead of
        // dropped, the second round would count more than two taps and the field would read "77".
        tryEverything();
        EXPECT_EQ(taps + returns, 0);
        EXPECT_EQ(field.text(), "") << "an input method's text is held too";

        // A tap that comes soon after the held one, at the same spot, is the rest of its burst.
        waitForInput(centreOf(button));
        tryEverything();
        EXPECT_EQ(taps, 2) << "once it is at rest, Space and a tap";
        EXPECT_EQ(returns, 1);
        EXPECT_EQ(field.text(), "7");
    }
}

TEST_F(PopUps, FocusLeavesAPanelAsItStartsToCloseAndStaysWhereItIsElse) {
    Node& root = openQml(R"(Node {
        Input { objectName: "elsewhere"; y: 600 }
        Node { objectName: "panel"; active: false; width: 1280; height: 500; Input { objectName: "field" } }
        Node { objectName: "other"; active: false; width: 1280; height: 500 }
    })");
    Node& panel = *root.findChild<Node*>("panel");
    int returns = 0;
    QObject::connect(root.findChild<Input*>("field"), &Input::accepted, &root, [&returns] { ++returns; });
    PopUpUtil::ButtonClick(panel);
    advance(0.4s);
    type("field", "500");
    press(Qt::Key_Return);
    EXPECT_EQ(returns, 1);

    // No time passes before the focus is checked, so it has to leave the panel as the shrink
    // starts and not when it ends.
    PopUpUtil::ButtonCancel(panel);
    const QQuickItem* focused = panel.window()->activeFocusItem();
    EXPECT_TRUE(!focused || !panel.isAncestorOf(focused));
    advance(0.4s);
    // A field that kept the keyboard while hidden would accept this Return and raise the count to
    // 2.
    press(Qt::Key_Return);
    EXPECT_EQ(returns, 1);

    // A pop-up that closes while the player types elsewhere leaves the keyboard there.
    Node& other = *root.findChild<Node*>("other");
    PopUpUtil::ButtonClick(other);
    advance(0.4s);
    type("elsewhere", "1");
    PopUpUtil::ButtonCancel(other);
    // The keyboard is held by an item within the Input, hence the test for an ancestor and not for
    // the Input itself.
    EXPECT_TRUE(item("elsewhere").isAncestorOf(panel.window()->activeFocusItem()));
}

TEST_F(PopUps, NoKeyReachesThePageBeneathAnOpenPopUp) {
    Node& root = openQml(R"(Node {
        Button { objectName: "under"; x: 20; y: 20; text: "Under" }
        Node { objectName: "panel"; active: false; x: 300; y: 200; width: 600; height: 300
            Button { objectName: "on it"; text: "On it" }
        }
    })");
    int under = 0;
    int onIt = 0;
    item<Button>("under").onTap(&root, [&under] { ++under; });
    PopUpUtil::ButtonClick(*root.findChild<Node*>("panel"));
    advance(0.4s);
    item<Button>("on it").onTap(&root, [&onIt] { ++onIt; });
    // As Tab can take the keyboard there.
    item("under").forceActiveFocus();
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    EXPECT_EQ(under, 0);
    // The focus is still on the covered page here, so Tab has to lead from outside the pop-up into
    // it, not just around within it.
    press(Qt::Key_Tab);
    EXPECT_FALSE(item("under").hasActiveFocus()) << "Tab is the way back to the pop-up";
    item("on it").forceActiveFocus();
    press(Qt::Key_Space);
    EXPECT_EQ(onIt, 1);

    PopUpUtil::ButtonCancel(*root.findChild<Node*>("panel"));
    advance(0.4s);
    item("under").forceActiveFocus();
    press(Qt::Key_Space);
    // Exactly one: the Space and Return pressed while the panel was open were dropped and not kept
    // for later.
    EXPECT_EQ(under, 1) << "once it has gone";
}

/// One step in bringing one pop-up over another: showing one at once, opening one over the backdrop, or
/// placing the top one.
enum class Step { LowerShown, LowerOpened, TopShown, TopOpened, TopRaised, TopWithinLower };

/// How one pop-up comes to lie over another, over a page.
struct Stack {
    const char* name;
    /// Whether both pop-ups are marked as such in the scene, or known only to PopUpUtil.
    bool marked;
    // Run from first to last, and the order matters: the same two pop-ups shown in the opposite
    // order must still leave the same one on top.
    std::vector<Step> steps;
};

// Carries out one step without letting time pass, so a stack is put together while its first
// pop-up is still settling.
void take(Step step, Node& lower, Node& top) {
    switch (step) {
    case Step::LowerShown: lower.setActive(true); break;
    case Step::LowerOpened: PopUpUtil::ButtonClick(lower); break;
    case Step::TopShown: top.setActive(true); break;
    case Step::TopOpened: PopUpUtil::ButtonClick(top); break;
    // Drawn later than the lower one by its z alone, though it comes first among the siblings.
    case Step::TopRaised:
        // Placed first among the siblings, it would be drawn beneath the lower one if their z were
        // equal. Raising z from 0 to 1 reverses that, so sibling order alone can't tell which one
        // is on top.
        top.stackBefore(&lower);
        top.setZ(1);
        break;
    // A child is drawn over its parent, so the top one stays on top whichever of the two is shown
    // last.
    case Step::TopWithinLower: top.setParentItem(&lower); break;
    }
}

TEST_F(PopUps, KeysAndAnInputMethodsTextReachOnlyTheTopPopUp) {
    using enum Step;
    const Stack stacks[] = {
        {"both shown at once", true, {LowerShown, TopShown}},
        {"both opened over the backdrop", false, {LowerOpened, TopOpened}},
        {"one shown at once over one opened", true, {LowerOpened, TopShown}},
        {"the top one shown first", true, {TopShown, LowerShown}},
        {"the top one raised over one that comes after it", true, {TopRaised, TopShown, LowerShown}},
        {"the top one within the lower one, shown first", true, {TopShown, TopWithinLower, LowerShown}},
        {"the top one within the lower one, shown after it", true, {TopWithinLower, LowerShown, TopShown}},
    };
    for (const Stack& stack : stacks) {
        SCOPED_TRACE(stack.name);
        // Without the mark there is nothing in the scene that tells a pop-up from any other node,
        // so only the calls to PopUpUtil can make it known. The unmarked row therefore opens both
        // through ButtonClick.
        const QString mark = stack.marked ? "ScreenChange { popUp: true }" : "";
        Node& root = openQml(QStringLiteral(R"(Node {
            Button { objectName: "page button"; text: "Page" }
            Input { objectName: "page field"; y: 100; width: 300 }
            Node { objectName: "lower"; active: false; x: 200; y: 150; width: 800; height: 500; %1
                Button { objectName: "lower button"; text: "Lower" }
                Input { objectName: "lower field"; y: 100; width: 300 }
            }
            Node { objectName: "top"; active: false; x: 400; y: 250; width: 500; height: 300; %1
                Button { objectName: "top a"; text: "A" }
                Button { objectName: "top b"; x: 200; text: "B" }
                Input { objectName: "top field"; y: 100; width: 300 }
            }
        })")
                                 .arg(mark));
        // Names are kept in the order they come in, so one comparison shows who was reached, how
        // often and in what order.
        QStringList heard;
        for (Button* button : root.findAll<Button>())
            button->onTap(&root, [&heard, button] { heard << button->objectName(); });
        for (Input* field : root.findAll<Input>())
            QObject::connect(field, &Input::accepted, &root,
                             [&heard, field] { heard << field->objectName(); });
        Node& lower = *root.findChild<Node*>("lower");
        Node& top = *root.findChild<Node*>("top");
        for (const Step step : stack.steps)
            take(step, lower, top);
        waitForInput();

        // The names are put together from these prefixes, such as "page button" and "lower field",
        // so both layers under the top one go through the same attempts.
        for (const char* beneath : {"page", "lower"}) {
            root.findChild<QQuickItem*>(beneath + QString(" button"))->forceActiveFocus();
            press(Qt::Key_Space);
            press(Qt::Key_Return);
            Input& field = *root.findChild<Input*>(beneath + QString(" field"));
            focusOn(field);
            press(Qt::Key_Return);
            sendInputMethodText(*root.window(), "7");
            EXPECT_EQ(field.text(), "") << beneath;
        }
        EXPECT_THAT(heard, IsEmpty());

        // Tab walks the top pop-up's controls alone, and reaches each of them, from wherever it starts.
        root.findChild<QQuickItem*>("page button")->forceActiveFocus();
        QStringList reached;
        // With three controls, the first three Tabs reach each of them once, the fourth comes
        // round to the first again, and Backtab returns to the third. That is why the fifth entry
        // must equal the third.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
            press(key);
            const QQuickItem* focused = root.window()->activeFocusItem();
            const QQuickItem* owner = focused;
            // Inside an Input the focus is on an unnamed inner item, so the search climbs to the
            // nearest ancestor that has a name.
            while (owner && owner->objectName().isEmpty())
                owner = owner->parentItem();
            ASSERT_TRUE(owner);
            reached << owner->objectName();
        }
        // As sets, the repeats drop out. A walk that strayed to the page or the lower pop-up would
        // add a name, and one that skipped a control would lack one.
        EXPECT_EQ(QSet<QString>(reached.begin(), reached.end()),
                  (QSet<QString>{"top a", "top b", "top field"}));
        EXPECT_EQ(reached[4], reached[2]) << "Backtab goes back";

        root.findChild<QQuickItem*>("top b")->forceActiveFocus();
        press(Qt::Key_Space);
        Input& topField = *root.findChild<Input*>("top field");
        focusOn(topField);
        sendInputMethodText(*root.window(), "7");
        press(Qt::Key_Return);
        EXPECT_EQ(heard, (QStringList{"top b", "top field"}));
        EXPECT_EQ(topField.text(), "7");

        // Once the top one has gone, the one beneath is the top.
        if (std::ranges::find(stack.steps, Step::TopOpened) != stack.steps.end())
            PopUpUtil::ButtonCancel(top);
        else
            top.setActive(false);
        // Closing holds input too, so without this wait the presses below would be dropped for the
        // wrong reason.
        waitForInput();
        heard.clear();
        root.findChild<QQuickItem*>("lower button")->forceActiveFocus();
        press(Qt::Key_Space);
        // The lower pop-up still covers the page, so this press must add nothing to the list.
        root.findChild<QQuickItem*>("page button")->forceActiveFocus();
        press(Qt::Key_Space);
        EXPECT_EQ(heard, QStringList{"lower button"});
    }
}

TEST_F(PopUps, TabOnAPopUpWithOneControlStaysOnIt) {
    Node& root = openQml(R"(Node {
        Button { objectName: "page button"; text: "Page" }
        Node { objectName: "viewer"; active: false; x: 300; y: 200; width: 600; height: 300
            ScreenChange { popUp: true }
            Button { objectName: "only"; text: "Only" }
        }
    })");
    root.findChild<Node*>("viewer")->setActive(true);
    waitForInput();
    // With a single control, the step after the last one leads back to the same control. Three
    // presses show that the focus doesn't slip out to the page on a later round.
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Tab);
        EXPECT_TRUE(item("only").hasActiveFocus()) << i;
    }
}

TEST_F(PopUps, APlaceOutsideTheLineWaitsForTheWholeLine) {
    Node& root =
        openQml(R"(Node { Node { objectName: "shown"; active: false; ScreenChange { popUp: true } } })");
    // The component that runs the tasks sits on a node that is switched off at first. The first
    // task finishes even so.
    Component& owner = *root.find<ScreenChange>();
    int turns = 0;
    int outside = 0;
    // An empty Place stands for a task that has not joined the line, unlike one made by takePlace
    // below.
    owner.startStep(noteTurn({}, turns, outside));
    step();
    EXPECT_EQ(outside, 1) << "with nobody in the line and nothing shown";

    root.findChild<Node*>("shown")->setActive(true);
    // Cleared so that the 1 from the first task can't be taken for a new turn.
    outside = 0;
    int inLine = 0;
    owner.startStep(noteTurn({}, turns, outside));
    // Started after the outside task and yet served before it: once the pop-up is gone, the one in
    // the line gets turn 2 and the outside one turn 3.
    owner.startStep(noteTurn(PopUpUtil::takePlace(), turns, inLine));
    advance(0.5s);
    EXPECT_EQ(turns, 1) << "nobody's turn while a pop-up is shown";
    root.findChild<Node*>("shown")->setActive(false);
    advance(0.5s);
    EXPECT_EQ(inLine, 2);
    EXPECT_EQ(outside, 3);
}

TEST_F(PopUps, APanelClosedWithItsOwnAnimatorHoldsInputNoLongerThanItsShrink) {
    Node& root =
        openQml(R"(Node { Node { id: cover } Node { objectName: "panel"; OpenPopup { penal: cover } } })");
    // Lets the panel's own opening animation run out, so that the hold measured below comes from
    // the close alone.
    advance(0.5s);
    waitForInput();
    root.find<OpenPopup>()->ClosePanel(root.findChild<Node*>("panel"));
    advance(0.25s);
    EXPECT_FALSE(shown("panel"));
    // This is 0.35 s after the close. The shrink took 0.2 s, while a hold that ran on through a
    // second shrink of the same length would last until 0.4 s and make the final check fail.
    advance(0.1s);
    EXPECT_FALSE(InputGate::instance().takesInput()) << "not before the screen at rest has been drawn";
    render();
    EXPECT_TRUE(InputGate::instance().takesInput()) << "its own animator shrinks it again, unseen";
}

TEST_F(PopUps, AChangeOfAStillScreenAsksForTheFrameThatGivesInputBack) {
    openQml(R"(Node { Button { objectName: "still"; text: "Still" } })");
    waitForInput();
    // A frame is asked for by an event of its own, a few milliseconds later.
    const auto framesAskedForSoon = [this] {
        const int before = framesAskedFor;
        // Waits in real time, since the request for a frame arrives through the event loop. The
        // count returned covers this stretch only.
        for (const QDeadlineTimer deadline(200ms); !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        return framesAskedFor - before;
    };
    // The first call uses up requests left over from the wait for input, and the second proves
    // that no more are coming. Otherwise a leftover frame could satisfy the last check without the
    // change having asked for one.
    framesAskedForSoon();
    ASSERT_EQ(framesAskedForSoon(), 0) << "the screen is still";
    InputGate::instance().changeAtOnce();
    EXPECT_GT(framesAskedForSoon(), 0) << "else input would wait for something else to be drawn";
}

TEST_F(PopUps, InputComesBackWithAFrameBegunAfterTheChangeEnded) {
    Node& root = openQml(R"(Node { Button { objectName: "still"; text: "Still" } })");
    waitForInput();
    QQuickWindow& window = *root.window();
    // Held open by hand, so that the test decides exactly where the end of the change falls
    // between the start of a frame and its showing.
    InputGate::Change change = InputGate::instance().begin();
    // Long enough for any timed hold to run out, which leaves the missing frame as the one thing
    // that keeps input back.
    advance(0.5s);
    // On a render thread, a frame begun before the change ended may be shown after it.
    Q_EMIT window.beforeSynchronizing();
    change.end();
    // Completes the frame begun before end(), so the picture it shows may still be that of the
    // unfinished change.
    Q_EMIT window.frameSwapped();
    EXPECT_FALSE(InputGate::instance().takesInput()) << "that frame shows the screen as it was";
    render();
    EXPECT_TRUE(InputGate::instance().takesInput());

    // The render thread's own word of a frame shown reaches the gate on its thread.
    InputGate::instance().changeAtOnce();
    advance(0.5s);
    // Joining the thread makes sure both signals have been sent before the check. The gate still
    // stays shut, because word from another thread waits in the event queue until processEvents
    // runs.
    std::thread([&] {
        Q_EMIT window.beforeSynchronizing();
        Q_EMIT window.frameSwapped();
    }).join();
    EXPECT_FALSE(InputGate::instance().takesInput()) << "not before the gate's own thread has heard of it";
    QCoreApplication::processEvents();
    EXPECT_TRUE(InputGate::instance().takesInput());
}

TEST_F(PopUps, AChangeThatEndsLaterNeverShortensTheHoldOfALaterOne) {
    Node& root = openQml(R"(Node {
        Node { objectName: "panel"; width: 300; height: 200 }
        Node { id: tab; objectName: "tab"; active: false; ScreenChange {} Button { objectName: "on the tab"; text: "Go"; y: 400 } } })");
    int taps = 0;
    root.findChild<Button*>("on the tab")->onTap(this, [&] { ++taps; });
    // A panel grows, and a tab beside it is shown at once as it does.
    PopUpUtil::ButtonClick(item<Node>("panel"));
    advance(0.2s);
    root.findChild<Node*>("tab")->setActive(true);
    advance(0.2s);
    // The rest of the burst of taps that showed the tab meets nothing.
    tapAtOnce("on the tab");
    EXPECT_EQ(taps, 0);
    // This tap counts, so the earlier one was only held back: the button itself works.
    tap("on the tab");
    EXPECT_EQ(taps, 1);
}

TEST_F(PopUps, AListThatChangesInPlaceHoldsItselfAloneAndEndsTheBurstOnItsTab) {
    // The whole sequence runs once for each kind of pointer, with a new scene and new counters.
    for (const Pointer by : bothPointers) {
        SCOPED_TRACE(pointerName(by));
        pointer = by;
        Node& root = openQml(R"(Node {
            Button { objectName: "tab"; text: "Tab" }
            Button { objectName: "other tab"; x: 300; text: "Other" }
            Node { objectName: "list"; active: false; y: 200; width: 600; height: 300
                ScreenChange { inPlace: true }
                Button { objectName: "row"; text: "Row" }
            }
        })");
        Node& list = *root.findChild<Node*>("list");
        std::map<QString, int> taps;
        for (Button* button : root.findAll<Button>())
            button->onTap(&root, [&taps, name = button->objectName()] { ++taps[name]; });
        // Added beside the handler that counts, so each tap that gets through is both counted and
        // acted on.
        root.findChild<Button*>("tab")->onTap(&root, [&list] { list.setActive(true); });
        root.findChild<Button*>("other tab")->onTap(&root, [&list] { list.setActive(false); });
        const QPoint tab = centreOf(item("tab"));
        // Given a spot, the wait also outlasts a burst of taps there, so the first tap of the loop
        // below counts as a new one.
        waitForInput(tab);

        // However long the burst lasts, the rest of it meets the tab whose list it changed.
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                advance(0.11s);
            tapAt(tab);
        }
        EXPECT_EQ(taps["tab"], 1);
        EXPECT_TRUE(list.isVisible());
        // Another tab acts at once, and only the list is held.
        waitForInput(tab);
        tap("other tab");
        advance(0.1s);
        // Only 0.1 s after the other tab changed the list, this tab already acts and shows the
        // list again. That new change is what holds the row in the next step.
        tapAtOnce("tab");
        EXPECT_EQ(taps["tab"], 2);
        tapAtOnce("row");
        EXPECT_EQ(taps["row"], 0);
        // The row answers once its list has settled, so the untouched count before was due to the
        // hold.
        tap("row");
        EXPECT_EQ(taps["row"], 1);
        // Once the burst is over, the tab acts again.
        tap("tab");
        EXPECT_EQ(taps["tab"], 3);
    }
}

TEST_F(PopUps, AWordInTheMakingGoesIntoTheFieldAsAChangeBegins) {
    openQml(R"(Node { Input { objectName: "field"; width: 400 } })");
    tap("field");
    // The item with the focus is the text item inside the Input, and it is the one that has the
    // preeditText property.
    QQuickItem& field = *item("field").window()->activeFocusItem();
    // The first argument is text still being composed. It is shown in the field but is not yet
    // part of its text, so a change that merely reset the input method would lose it.
    QInputMethodEvent composing("wor", {});
    QCoreApplication::sendEvent(&field, &composing);
    ASSERT_EQ(field.property("preeditText").toString(), "wor");
    InputGate::instance().changeAtOnce();
    EXPECT_EQ(field.property("preeditText").toString(), "");
    EXPECT_EQ(text("field"), "wor") << "the field and the keyboard agree";
}

TEST_F(PopUps, ASelfAnimatingPanelGrowsLateAndTakesItsCoverAlong) {
    Node& root = openQml(
        R"(Node { Node { id: cover; objectName: "cover"; Node { objectName: "panel"; OpenPopup { penal: cover } } Node { objectName: "inner" } } })");
    Node& panel = item<Node>("panel");
    // The growth starts after a delay: at 0.15 s the panel is still at nothing, and by 0.4 s it
    // has its full size.
    advance(0.15s);
    EXPECT_EQ(panel.uniformScale(), 0);
    advance(0.25s);
    EXPECT_EQ(panel.uniformScale(), 1);

    // The close goes in two stages: by 0.25 s the panel is gone while its cover still stands, and
    // by 0.5 s the cover has gone as well.
    root.find<OpenPopup>()->ClosePanel(&panel);
    advance(0.25s);
    EXPECT_TRUE(shown("cover") && !shown("panel"));
    advance(0.25s);
    EXPECT_FALSE(shown("cover"));

    // Closing an object shrinks it away and gives it back its size for the next time.
    Node& cover = *root.findChild<Node*>("cover");
    // "inner" lies within the cover, so the cover has to be shown again before closing "inner" can
    // be seen. The wait lets the opening settle first.
    cover.setActive(true);
    advance(0.5s);
    Node& inner = *root.findChild<Node*>("inner");
    root.find<OpenPopup>()->OnCloseObject(&inner);
    advance(0.25s);
    EXPECT_FALSE(inner.isActive());
    // The shrink brings the scale down, so it has to be set back once the object is hidden, or the
    // object would come back at no size when next shown.
    EXPECT_EQ(inner.uniformScale(), 1);
}

} // namespace
