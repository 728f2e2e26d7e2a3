#include "tests/support/app_test.h"

#include "engine/scene/input_gate.h"
#include "engine/ui/button.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {

/// A button that opens a form at its own place, and one that stays. The form is shown as a screen that
/// forgets to tell the gate would show it; its Send button lies where Open was.
constexpr auto screen = R"(Node {
    ButtonBase { id: open; objectName: "open"; x: 100; y: 100; width: 200; height: 100; onTapped: form.active = true }
    ButtonBase { objectName: "stays"; x: 100; y: 400; width: 200; height: 100 }
    ButtonBase { objectName: "far"; x: 800; y: 400; width: 200; height: 100 }
    Node { id: form; objectName: "form"; active: false; x: 50; y: 50; width: 400; height: 200
        ButtonBase { objectName: "send"; x: 50; y: 50; width: 200; height: 100 }
    }
    Node { id: told; objectName: "told"; active: false; x: 700; y: 50; width: 400; height: 200; ScreenChange {}
        ButtonBase { objectName: "on the told"; width: 400; height: 200 }
    }
    ButtonBase { objectName: "tells"; x: 800; y: 600; width: 200; height: 80; onTapped: told.active = !told.active }
})";

struct Burst {
    const char* name;
    int taps;
    Seconds apart;
};

class Bursts : public AppTest, public testing::WithParamInterface<AppDriver::Pointer> {
protected:
    void SetUp() override {
        pointer = GetParam();
        root = &openQml(screen);
        for (Button* button : root->findAll<Button>())
            button->onTap(root, [this, name = button->objectName()] { taps << name; });
        advance(0.5s);
    }

    /// Taps at one place at fixed moments, whatever lies there.
    void tapInABurst(QPoint place, int count, Seconds apart) {
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                advance(apart);
            tapAt(place);
        }
    }

    Node* root = nullptr;
    QStringList taps;
};

TEST_P(Bursts, TheRestOfABurstReachesOnlyTheControlItsFirstTapReached) {
    const Burst bursts[] = {{"four taps 0.1 s apart", 4, 0.1s},
                            {"three taps 0.15 s apart", 3, 0.15s},
                            {"two taps 0.3 s apart", 2, 0.3s},
                            {"six taps 0.35 s apart", 6, 0.35s}};
    for (const Burst& burst : bursts) {
        SCOPED_TRACE(burst.name);
        taps.clear();
        root->findChild<Node*>("form")->setActive(false);
        advance(1s);
        tapInABurst(centreOf(item("open")), burst.taps, burst.apart);
        EXPECT_TRUE(shown("form"));
        EXPECT_EQ(taps, QStringList{"open"}) << "the form's Send lies under the rest of the burst";
    }
    advance(0.5s);
    tapAt(centreOf(item("send")));
    EXPECT_EQ(taps, (QStringList{"open", "send"})) << "a tap once the burst is over acts";
}

TEST_P(Bursts, TapsStackedOnOneLiveControlEachActAndATapElsewhereActsAtOnce) {
    const QPoint stays = centreOf(item("stays"));
    tapInABurst(stays, 4, 0.1s);
    tapAt(centreOf(item("far")));
    advance(0.1s);
    tapInABurst(stays, 4, 0.1s);
    EXPECT_EQ(taps.count("stays"), 8);
    EXPECT_EQ(taps.count("far"), 1);
}

TEST_P(Bursts, APartThatMovesElsewhereEndsNoBurst) {
    const QPoint stays = centreOf(item("stays"));
    tapAt(stays);
    advance(0.1s);
    InputGate::Change moving = InputGate::instance().beginMoving(item<Node>("far"));
    tapInABurst(stays, 3, 0.1s);
    EXPECT_EQ(taps.count("stays"), 4);
}

TEST_P(Bursts, AChangeOfTheWholeScreenThatTheFirstTapCausedEndsTheBurst) {
    // The panel that shows is told to the gate: the rest of the burst goes nowhere, though the same control
    // still lies under it.
    tapInABurst(centreOf(item("tells")), 4, 0.15s);
    EXPECT_EQ(taps, QStringList{"tells"});
    EXPECT_TRUE(shown("told"));
    // Any change of the whole screen ends a burst, on a control that stays too, once its own hold is over.
    advance(0.5s);
    tapAt(centreOf(item("stays")));
    advance(0.05s);
    root->findChild<Node*>("told")->setActive(false);
    advance(0.33s);
    tapAt(centreOf(item("stays")));
    EXPECT_EQ(taps, (QStringList{"tells", "stays"}));
}

TEST_P(Bursts, TapsFurtherApartThanADoubleTapAreEachTheirOwn) {
    const auto interval =
        std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    tapInABurst(centreOf(item("open")), 2, interval + 0.05s);
    EXPECT_EQ(taps, (QStringList{"open", "send"})) << "a player who waits has seen the form";

    // Beside the first tap, but further than a double tap reaches.
    root->findChild<Node*>("form")->setActive(false);
    advance(1s);
    taps.clear();
    const QPoint open = centreOf(item("open"));
    tapAt(open);
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const int reach =
        pointer == Pointer::Finger ? hints.touchDoubleTapDistance() : hints.mouseDoubleClickDistance();
    tapAt(open + QPoint(reach + 2, 0));
    EXPECT_EQ(taps, (QStringList{"open", "send"}));
}

INSTANTIATE_TEST_SUITE_P(, Bursts, testing::ValuesIn(bothPointers), nameOfPointer);

} // namespace
