#include "tests/slots/slot_test.h"

#include "slots/gui/gui_slider.h"
#include "slots/gui/p_slider.h"
#include "slots/touch/touch_pad.h"

#include <QTest>

namespace {

using Gui = SlotTest;

TEST_F(Gui, AMessageShowsOnlyTheAnswersGivenAndRunsOneOnce) {
    openMachine("SlotFruits");
    GuiController& gui = GuiController::Instance();
    QStringList answers;
    const auto window = gui.ShowMessageWithYesNoButton(
        "Sure?", "Really?", [&] { answers << "yes"; }, [&] { answers << "no"; });
    EXPECT_TRUE(gui.HasNoPopUp());
    advance(0.3s);
    snapshot("slots-message");
    EXPECT_FALSE(gui.HasNoPopUp());
    EXPECT_FALSE(shown("Close"));
    tap("No");
    tap("Yes");
    window->CloseWindow();
    advance(0.3s);
    EXPECT_THAT(answers, ElementsAre("no"));
    EXPECT_FALSE(window);

    gui.ShowMessageWithCloseButton("Gone", "before it has opened", [] {})->CloseWindow();
    advance(0.5s);
    EXPECT_TRUE(gui.HasNoPopUp());
    EXPECT_FALSE(shown("message"));
    gui.ShowPopUpByDescription("shop");
    EXPECT_TRUE(logged("Prefab not found : shop"));
}

TEST_F(Gui, BarsClampAndACarouselTurnsItsPages) {
    Node& root = openSlotQml(R"(Node {
        ProgressBarSlider { fillAmount: 0.35; full: [a, b, c, d] }
        Node { id: a; objectName: "segment" } Node { id: b; objectName: "segment" }
        Node { id: c; objectName: "segment" } Node { id: d; objectName: "segment" }
        GuiSlider { autoScroll: true }
        GuiSlide { width: 200 } GuiSlide { objectName: "second"; width: 400 } })");
    EXPECT_THAT(items("segment"), SizeIs(3));
    int changes = 0;
    PSlider& bar = *root.find<PSlider>();
    connect(&bar, &PSlider::valueChanged, this, [&] { ++changes; });
    bar.SetFillAmount(1.2);
    bar.SetFillAmount(1);
    EXPECT_EQ(changes, 1);

    EXPECT_EQ(item<Node>("second").localPosition().x(), 300);
    advance(3.5s);
    EXPECT_EQ(item<Node>("second").localPosition().x(), 0);
}

class Touch : public SlotTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Node& root = openSlotQml(QStringLiteral(R"(Node { %1 {}
            Node { objectName: "a"; width: 100; height: 100; SceneButton {} }
            Node { objectName: "b"; x: 100; width: 100; height: 100; SceneButton { canFixed: true } }
            Panel { x: 150; width: 100; height: 100 } })")
                                     .arg(GetParam()));
        window = root.window();
        for (SceneButton* button : root.findAll<SceneButton>()) {
            const auto note = [this, button](const char* what) {
                return [=, this](auto&&) { heard << button->node()->name() + what; };
            };
            button->DragEnterEvent.add(this, note(" enter"));
            button->DragExitEvent.add(this, note(" exit"));
            button->DragDropEvent.add(this, note(" drop"));
            button->clickEventAction.add(this, note(" click"));
        }
    }

    QStringList swipe(int fromX, int toX) {
        QTest::mousePress(window, Qt::LeftButton, {}, {fromX, 50});
        QTest::mouseMove(window, {toX, 50});
        QTest::mouseRelease(window, Qt::LeftButton, {}, {toX, 50});
        step();
        return std::exchange(heard, {});
    }

    QWindow* window = nullptr;
    QStringList heard;
};

TEST_P(Touch, OnlyAPressAndReleaseOnOneButtonIsAClick) {
    EXPECT_THAT(swipe(20, 80), ElementsAre("a click", "a drop"));
    EXPECT_THAT(swipe(20, 120), ElementsAre("a exit", "b enter", "b drop"));
    EXPECT_THAT(swipe(170, 170), IsEmpty());
    EXPECT_THAT(swipe(120, 170), ElementsAre("b exit"));

    const SceneButton& toggle = *item<Node>("b").find<SceneButton>();
    for (const bool pressed : {true, false}) {
        swipe(120, 120);
        EXPECT_EQ(toggle.Pressed(), pressed);
    }
}

TEST_P(Touch, ASecondFingerChangesNothing) {
    TouchPad& pad = TouchPad::Instance();
    pad.pointerDown(1, {20, 50});
    pad.pointerDown(2, {120, 50});
    pad.pointerMove(2, {140, 50});
    pad.pointerUp(2, {140, 50});
    pad.pointerUp(1, {20, 50});
    EXPECT_THAT(heard, ElementsAre("a click", "a drop"));
}

INSTANTIATE_TEST_SUITE_P(Pads, Touch, testing::Values("TouchPad", "TouchPadS"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
