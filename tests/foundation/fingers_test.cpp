/*
 * Puts several fingers on the screen at once and checks which buttons count a tap while the input
 * gate cancels or holds presses. A change of the whole screen cancels presses everywhere, while a
 * moving part affects only the fingers on it. The fixture notes taps by button name, in order;
 * pauses of 0.5 s let holds and bursts run out between steps. Further tests cover fingers on a
 * mouse-only area, a scrolling list and a text field.
 */
#include "tests/support/app_test.h"

#include "engine/scene/input_gate.h"
#include "engine/ui/button.h"
#include "foundation/ui/pop_up_util.h"

namespace {

using Fingers = AppTest;

/// A screen of two buttons, a board that can move in place, and a pop-up with a button of its own. Each tap
/// of a button is counted under its name.
constexpr auto screen = R"(Node {
    Node { objectName: "nothing"; x: 40; y: 600; width: 100; height: 100 }
    ButtonBase { objectName: "chip"; x: 40; y: 40; width: 100; height: 100 }
    ButtonBase { objectName: "other chip"; x: 296; y: 40; width: 104; height: 100 }
    Node { objectName: "shade"; x: 160; y: 600; width: 100; height: 100; MouseArea { anchors.fill: parent } }
    Node { objectName: "board"; x: 400; y: 40; width: 400; height: 300
        ButtonBase { objectName: "cell"; width: 200; height: 300 }
        ButtonBase { objectName: "next cell"; x: 200; width: 200; height: 300 }
    }
    Node { objectName: "panel"; active: false; x: 300; y: 400; width: 600; height: 300
        ButtonBase { objectName: "on the panel"; x: 200; y: 100; width: 200; height: 100 }
    }
})";

class FingersOnAScreen : public Fingers {
protected:
    void SetUp() override {
        root = &openQml(screen);
        for (Button* button : root->findAll<Button>())
            button->onTap(root, [this, name = button->objectName()] { taps << name; });
        // Lets any hold from showing the screen pass before the first finger lands.
        advance(0.5s);
    }

    QPoint at(const QString& name) { return centreOf(item(name)); }
    /// Opens the pop-up and lets it come to rest.
    void openPanel() {
        PopUpUtil::ButtonClick(*root->findChild<Node*>("panel"));
        advance(0.4s);
    }

    Node* root = nullptr;
    QStringList taps;
};

TEST_F(FingersOnAScreen, AThumbRestingAnywhereLeavesAPopUpThatOpensLive) {
    // The three places differ in who has the press: nobody, a plain mouse area, or a button that
    // is waiting for the lift.
    for (const QString rest : {"nothing", "shade", "chip"}) {
        SCOPED_TRACE(rest.toStdString());
        taps.clear();
        fingerDown(1, at(rest));
        openPanel();
        fingerTap(2, at("on the panel"));
        EXPECT_EQ(taps, QStringList{"on the panel"}) << "another finger acts on the pop-up";
        fingerUp(1, at(rest));
        EXPECT_EQ(taps, QStringList{"on the panel"})
            << "the resting press was cancelled as the pop-up opened";
        EXPECT_FALSE(item<Button>("chip").pressed());
        PopUpUtil::ButtonCancel(*root->findChild<Node*>("panel"));
        // The pop-up has to be gone and the screen live again before the next resting place is
        // tried.
        advance(1s);
    }
}

TEST_F(FingersOnAScreen, AFingerRestingOnAButtonLeavesTheOthersLiveAndTapsItWhenItLifts) {
    fingerDown(1, at("chip"));
    EXPECT_TRUE(item<Button>("chip").pressed());
    fingerTap(2, at("other chip"));
    advance(0.5s);
    fingerTap(2, at("cell"));
    EXPECT_EQ(taps, (QStringList{"other chip", "cell"}));
    // The first finger still holds this button, so its own lift, further down, must remain the
    // only tap.
    fingerTap(3, at("chip"));
    EXPECT_EQ(taps, (QStringList{"other chip", "cell"}))
        << "a second finger on a pressed button does nothing";
    fingerUp(1, at("chip"));
    EXPECT_EQ(taps, (QStringList{"other chip", "cell", "chip"}));
}

TEST_F(FingersOnAScreen, EachFingerThatLiftsOnAButtonIsATapAndOneDraggedOffIsNone) {
    // A phone numbers each new finger anew.
    fingerTap(1, at("chip"));
    EXPECT_FALSE(item<Button>("chip").pressed()) << "drawn released as it lifts";
    advance(0.5s);
    fingerTap(2, at("chip"));
    EXPECT_EQ(taps, (QStringList{"chip", "chip"}));

    advance(0.5s);
    fingerDown(3, at("chip"));
    // The button is 100 high and is pressed at its centre, so 200 further down is well outside it.
    fingerMove(3, at("chip") + QPoint(0, 200));
    EXPECT_FALSE(item<Button>("chip").pressed()) << "dragged off";
    fingerUp(3, at("chip") + QPoint(0, 200));
    EXPECT_EQ(taps, (QStringList{"chip", "chip"}));

    // A press that the screen's change cancelled leaves the button to the next finger.
    fingerDown(4, at("chip"));
    // Cancels the press of finger 4, so its lift adds no tap. The button must not go on waiting
    // for that finger, or finger 5 would be refused.
    InputGate::instance().changeAtOnce();
    fingerUp(4, at("chip"));
    advance(0.5s);
    fingerTap(5, at("chip"));
    EXPECT_EQ(taps, (QStringList{"chip", "chip", "chip"}));
}

TEST_F(FingersOnAScreen, AMovingPartHoldsOnlyTheFingersThatLandOnIt) {
    Node& board = *root->findChild<Node*>("board");
    // One finger rests on nothing, and one on the board as it begins to move: that press alone is cancelled.
    fingerDown(1, at("nothing"));
    fingerDown(2, at("cell"));
    fingerDown(3, at("chip"));
    // Beginning the motion cancels the press on the cell at once, before any finger lifts. The
    // chip lies outside the board and keeps its press, so of the two lifts below only the chip's
    // is a tap.
    InputGate::Change moving = InputGate::instance().beginMoving(board);
    EXPECT_FALSE(item<Button>("cell").pressed());
    EXPECT_TRUE(item<Button>("chip").pressed());
    fingerUp(2, at("cell"));
    fingerUp(3, at("chip"));
    EXPECT_EQ(taps, QStringList{"chip"});

    // A finger that lands on the board while it moves goes nowhere, and leaves the rest live.
    advance(0.1s);
    // This finger stays down on the moving board while the others tap: the tap outside the board
    // counts, the one on the cell does not.
    fingerDown(4, at("next cell"));
    fingerTap(5, at("other chip"));
    fingerTap(6, at("cell"));
    fingerUp(4, at("next cell"));
    EXPECT_EQ(taps, (QStringList{"chip", "other chip"}));
    moving.end();
    // Finger 1 has been resting on nothing throughout, and held up none of the others.
    fingerUp(1, at("nothing"));

    advance(0.5s);
    fingerTap(7, at("next cell"));
    EXPECT_EQ(taps, (QStringList{"chip", "other chip", "next cell"}));
}

TEST_F(FingersOnAScreen, AFingerRestingOnAMovingPartLeavesTheOthersLive) {
    InputGate::Change moving = InputGate::instance().beginMoving(*root->findChild<Node*>("board"));
    fingerDown(1, at("cell"));
    fingerTap(2, at("other chip"));
    fingerDown(3, at("chip"));
    // Five pixels keep the finger on the button, so this still ends as a tap.
    fingerMove(3, at("chip") + QPoint(5, 5));
    fingerUp(3, at("chip") + QPoint(5, 5));
    EXPECT_EQ(taps, (QStringList{"other chip", "chip"}));
    moving.end();
    advance(0.5s);
    // The board is at rest by now, but the press began while it moved, so the lift must not count.
    fingerUp(1, at("cell"));
    EXPECT_EQ(taps, (QStringList{"other chip", "chip"}))
        << "the finger that landed on the moving board lifts";
}

TEST_F(FingersOnAScreen, FingersThatThePlatformTakesBackLeaveTheirButtonsReleased) {
    fingerDown(1, at("chip"));
    fingerDown(2, at("cell"));
    // Takes back both fingers without a lift, so neither button may stay pressed or count a tap.
    // The number 1 can be used again straight away.
    cancelFingers();
    EXPECT_FALSE(item<Button>("chip").pressed());
    EXPECT_FALSE(item<Button>("cell").pressed());
    fingerTap(1, at("other chip"));
    EXPECT_EQ(taps, QStringList{"other chip"});
}

TEST_F(Fingers, AFingerCancelledOnAControlThatTakesOnlyTheMouseLeavesTheNextFingerItsMouse) {
    openQml(R"(Node {
        MouseArea { objectName: "area"; width: 400; height: 400; property int clicks: 0; onClicked: ++clicks }
    })");
    advance(0.5s);
    QQuickItem& area = item("area");
    fingerDown(1, centreOf(area));
    // A MouseArea gets touches only as mouse events that Qt makes from one finger. Unless the
    // cancelled finger gives up that role, the next one produces no click.
    InputGate::instance().changeAtOnce();
    fingerUp(1, centreOf(area));
    advance(0.5s);
    fingerTap(2, centreOf(area) + QPoint(100, 0));
    EXPECT_EQ(area.property("clicks").toInt(), 1) << "Qt made a mouse of it, as it had of the cancelled one";
}

TEST_F(FingersOnAScreen, TwoPartsMovingAtOnceHoldEachOtherNot) {
    Node& board = *root->findChild<Node*>("board");
    InputGate::Change moving = InputGate::instance().beginMoving(board);
    advance(0.2s);
    InputGate::Change chipMoving = InputGate::instance().beginMoving(item<Node>("chip"));
    // The cell and the chip each lie on a part that moves, so only the other chip counts.
    for (const QString& name : {"cell", "chip", "other chip"})
        fingerTap(1, at(name));
    EXPECT_EQ(taps, QStringList{"other chip"});
    moving.end();
    // The board began to move 0.55 s ago, long enough for its hold to be over. The motion of the
    // chip has not been ended.
    advance(0.35s);
    fingerTap(2, at("next cell"));
    fingerTap(3, at("chip"));
    EXPECT_EQ(taps, (QStringList{"other chip", "next cell"})) << "the board is at rest, the chip still moves";
}

TEST_F(FingersOnAScreen, ATapJustOutsideAMovingPartActs) {
    Node& board = *root->findChild<Node*>("board");
    // The board's left edge is at 400, where the other chip ends, as 296 + 104 = 400. The taps at
    // 402 and 398 thus fall on either side of it, and y = 60 lies within both.
    const int edge = int(board.mapRectToScene(board.boundingRect()).left());
    InputGate::Change moving = InputGate::instance().beginMoving(board);
    for (const AppDriver::Pointer by : bothPointers) {
        pointer = by;
        taps.clear();
        tapAt(QPoint(edge + 2, 60));
        // The taps are only 4 pixels apart; without the pause the second could count as part of a
        // burst begun by the first.
        advance(0.5s);
        // The other chip ends where the board begins.
        tapAt(QPoint(edge - 2, 60));
        EXPECT_EQ(taps, QStringList{"other chip"}) << pointerName(by);
        advance(0.5s);
    }
}

TEST_F(FingersOnAScreen, AMotionRestartedMidwayHoldsUntilItsLastEnd) {
    Node& board = *root->findChild<Node*>("board");
    InputGate::Change moving = InputGate::instance().beginMoving(board);
    advance(0.2s);
    // The right side runs first, so the second motion has begun before the first handle is
    // overwritten. That replacement must not release the board.
    moving = InputGate::instance().beginMoving(board);
    advance(0.2s);
    fingerTap(1, at("cell"));
    EXPECT_THAT(taps, IsEmpty()) << "the second motion still runs";
    moving.end();
    advance(0.05s);
    // The second motion began only 0.25 s ago. Ending it early does not shorten the hold, which by
    // the next tap, at 0.75 s, is over.
    fingerTap(2, at("next cell"));
    EXPECT_THAT(taps, IsEmpty()) << "held for as long as a pop-up takes to grow after the motion began";
    advance(0.5s);
    fingerTap(3, at("cell"));
    EXPECT_EQ(taps, QStringList{"cell"});
}

TEST_F(Fingers, AListDraggedAsAChangeBeginsComesToRestAndTheNextDragFollowsTheFinger) {
    openQml(R"(Node {
        ScrollView { objectName: "list"; x: 100; y: 100; width: 400; height: 400
            Column { Repeater { model: 40; ButtonBase { width: 400; height: 80 } } }
        }
    })");
    advance(0.5s);
    auto& list = item("list");
    auto* view = qvariant_cast<QQuickItem*>(list.property("view"));
    const auto offset = [&] { return view->property("contentY").toReal(); };
    const auto drag = [&](int finger, int by) {
        QPoint point(300, 450);
        fingerDown(finger, point);
        // Moves in steps of 10 pixels with a frame after each, so that the list sees a steady drag
        // and not one jump.
        for (int moved = 0; moved < by; moved += 10) {
            point.ry() -= 10;
            fingerMove(finger, point);
            step();
        }
        return point;
    };
    QPoint point = drag(1, 150);
    const qreal dragged = offset();
    // The bound is loose, because a list starts to follow only after the finger has moved some
    // way.
    EXPECT_GT(dragged, 50);
    InputGate::instance().changeAtOnce();
    // The finger goes on for 50 pixels after its press was cancelled, and the list must ignore all
    // of it.
    for (int i = 0; i < 5; ++i) {
        point.ry() -= 10;
        fingerMove(1, point);
        step();
    }
    fingerUp(1, point);
    advance(1s);
    EXPECT_EQ(offset(), dragged) << "the list stopped where the change found it";

    point = drag(2, 100);
    // Measured from where the list stopped, so movement left over from the cancelled drag would
    // show here as an error beyond the 30 pixels allowed.
    EXPECT_NEAR(offset() - dragged, 100, 30) << "the next drag moves it as far as the finger";
    fingerUp(2, point);
}

} // namespace

namespace {

TEST_F(Fingers, AThumbRestingOnAShadeLeavesAFieldLive) {
    openQml(R"(Node {
        Node { objectName: "shade"; width: 1280; height: 300; MouseArea { anchors.fill: parent } }
        Input { objectName: "field"; x: 100; y: 400; width: 400 }
    })");
    advance(0.5s);
    // The shade covers the top 300 pixels and the field starts at 400, so the thumb holds the
    // shade's mouse area and never touches the field.
    fingerDown(1, QPoint(600, 100));
    fingerTap(2, centreOf(item("field")));
    QQuickItem& field = item("field");
    // The keyboard belongs to an item inside the field, hence the test for an ancestor and not for
    // the field itself.
    EXPECT_TRUE(field.isAncestorOf(field.window()->activeFocusItem()))
        << "the second finger gave it the keyboard";
    fingerUp(1, QPoint(600, 100));
}

} // namespace
