/*
 * Checks tweens, easings, curves and curved text against values worked out by hand or by Qt. The
 * fixture fixes the frame at a quarter of a second and collects what tweens report in `values` and
 * `completions`. A test sets tweens going, moves the clock with `advance` or `step`, then compares
 * what was collected, so a missing or extra update fails as a wrong value does.
 */
#include "tests/slots/slot_test.h"

#include "slots/text/text_layout.h"
#include "slots/tween/curves.h"

namespace {

class Tweens : public SlotTest {
protected:
    void SetUp() override {
        // A quarter is exact in binary, so sums of frames can be compared without a tolerance.
        frameTime = 0.25s;
        root = &openSlotQml("Node {}");
    }

    std::function<void(double)> record() {
        return [this](double value) { values.push_back(value); };
    }

    Node* root = nullptr;
    std::vector<double> values;
    int completions = 0;
    const Callback complete = [this] { ++completions; };
};

TEST(Eases, AllRunFromZeroToOneWithoutAJump) {
    for (int index = 0; index <= static_cast<int>(EaseAnim::EaseInOutBounce); ++index) {
        const auto ease = static_cast<EaseAnim>(index);
        EXPECT_NEAR(eased(ease, 0), 0, 1e-9) << index;
        EXPECT_NEAR(eased(ease, 1), 1, 1e-9) << index;
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(eased(ease, i / 1000.0), eased(ease, (i + 1) / 1000.0), 0.05) << index << " at " << i;
    }
}

TEST(Eases, MatchTheirFormulas) {
    // The samples fall on both sides of 0.5, where the in-out forms change pieces, and miss 0, 0.5
    // and 1, where the elastic formulas below divide by zero.
    for (const double x : {0.2, 0.45, 0.8}) {
        for (const auto& [ease, twin] : {std::pair(EaseAnim::EaseInOutSine, Ease::InOutSine),
                                         {EaseAnim::EaseOutQuint, Ease::OutQuint},
                                         {EaseAnim::EaseInOutCirc, Ease::InOutCirc},
                                         {EaseAnim::EaseInOutBack, Ease::InOutBack},
                                         {EaseAnim::EaseOutBack, Ease::OutBack},
                                         {EaseAnim::EaseInOutBounce, Ease::InOutBounce}})
            EXPECT_NEAR(eased(ease, x), QEasingCurve(twin).valueForProgress(x), 1e-6);
        EXPECT_NEAR(eased(EaseAnim::EaseInElastic, x), 1 + (0.04 - 0.04 / x) * std::sin(25 * x), 1e-9);
        EXPECT_NEAR(eased(EaseAnim::EaseOutElastic, x), 0.04 * x / (x - 1) * std::sin(25 * (x - 1)), 1e-9);
        const double y = x - 0.5;
        EXPECT_NEAR(eased(EaseAnim::EaseInOutElastic, x),
                    y < 0 ? (0.02 + 0.01 / y) * std::sin(50 * y) : 1 + (0.02 - 0.01 / y) * std::sin(50 * y),
                    1e-9);
    }
}

TEST_F(Tweens, WaitOutTheirDelayAndHandOverAtTheNextFrame) {
    SimpleTween::Value(root, 0, 4, 1).SetDelay(0.5).SetOnUpdate(record()).AddCompleteCallBack([this] {
        SimpleTween::Value(root, 0, 9, 0).SetOnUpdate(record());
    });
    // Six frames: two use up the delay and four bring 1 to 4. The tween made on completion reports
    // nothing in that last frame.
    advance(1.5s);
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 4));
    step();
    EXPECT_EQ(values.back(), 9);
}

TEST_F(Tweens, CancellingDeliversOnceMoreAndAnOldIdReachesNothing) {
    const qint64 old = SimpleTween::Move(root, {0, 0}, {100, 40}, 1).AddCompleteCallBack(complete).ID();
    step();
    SimpleTween::Cancel(root, true);
    EXPECT_EQ(worldPosition(*root), QPointF(25, 10));
    EXPECT_EQ(completions, 1);

    SimpleTween::Value(root, 0, 8, 1).SetOnUpdate(record());
    SimpleTween::Cancel(old, true);
    // No frame has passed, so the 8 comes from this call: the old id left the new tween in place.
    SimpleTween::Cancel(root, false, CancelCondition::SetEndValue);
    EXPECT_THAT(values, ElementsAre(8));
}

TEST_F(Tweens, EndSilentlyWithTheirOwnerAndThePoolShrinksAgain) {
    auto owner = std::make_unique<QObject>();
    for (int i = 0; i < 53; ++i)
        SimpleTween::Value(owner.get(), 0, 1, 0.2)
            .SetCycled()
            .SetOnUpdate(record())
            .AddCompleteCallBack(complete);
    owner.reset();
    // One slot goes per frame, from 53 down to 50, where the pool stays.
    for (const std::size_t size : {52, 51, 50, 50}) {
        step();
        EXPECT_EQ(SimpleTween::poolSize(), size);
    }
    EXPECT_THAT(values, IsEmpty());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, SequencesCycleUntilBrokenAndGroupsCompleteOnce) {
    TweenSeq sequence;
    sequence.OnComplete(complete);
    sequence.Start();
    EXPECT_EQ(completions, 1);

    sequence.AddTween(
        [this]() -> auto& { return SimpleTween::Value(root, 0, 1, 0.25).SetOnUpdate(record()); });
    sequence.AddTween(
        [this]() -> auto& { return SimpleTween::Value(root, 0, 2, 0.25).SetOnUpdate(record()); });
    sequence.StartCycle();
    advance(1s);
    // Four frames have ended four tweens, 1, 2, 1, 2. The fifth still delivers its 1 after the
    // break, and nothing follows it.
    sequence.Break();
    advance(1s);
    EXPECT_THAT(values, ElementsAre(1, 2, 1, 2, 1));
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(sequence.IsComplete());

    ParallelTween group;
    for (int i = 0; i < 3; ++i)
        group.Add([](const Callback& done) { done(); });
    group.Start(complete);
    EXPECT_EQ(completions, 4);
}

TEST_F(Tweens, ACounterFallsAtOnceAndRisesAtItsSpeed) {
    TweenIntValue counter(root, 500, 0.5, 3, true, record());
    counter.Tween(300, 100);
    // At 100 a second a frame adds 25, so four frames climb from 300 to 400 and the other four
    // report nothing.
    counter.Tween(400, 100);
    advance(2s);
    EXPECT_THAT(values, ElementsAre(300, 325, 350, 375, 400));
}

TEST_F(Tweens, AFlasherSwingsOncePerPeriodAndRestores) {
    Node& scene = openSlotQml(
        R"(Node { Label { color: "blue"; FlashColorComponent { fromColor: "black"; toColor: "red" } } })");
    advance(0.5s);
    EXPECT_EQ(scene.find<Label>()->color().name(), "#000000");
    advance(0.5s);
    EXPECT_EQ(scene.find<Label>()->color().name(), "#ff0000");
    scene.find<FlashColorComponent>()->Cancel();
    step();
    EXPECT_EQ(scene.find<Label>()->color().name(), "#0000ff");
}

TEST(Curves, PassThroughTheirHandles) {
    // Both legs are 5 long (3-4-5 triangles), so the middle handle lies at distance 5. A distance
    // of 15 on this length of 10 leads back to it.
    const Points handles{{0, 0, 0}, {3, 4, 0}, {6, 0, 0}};
    EXPECT_EQ(CRCurve(handles).Length(), 10);
    EXPECT_EQ(CRCurve(handles).GetPositions(3), handles);
    EXPECT_EQ(CRCurve(handles).GetPosition(15), handles[1]);
    EXPECT_LT(CatmullRommCurve(handles, 0.05).GetPositionsEL(3)[1].distanceToPoint(handles[1]), 0.01);
}

TEST(Curves, TextIsSpreadAboutItsCentreAndTurnedAlongTheCurve) {
    std::vector<TextLine> lines(1);
    for (int i = 0; i < 5; ++i)
        lines[0].push_back({{}, 10, {10.0 * i, 0}});
    // Four gaps of 2 add 8, and the pivot of 0.5 puts half on each side: the first glyph moves
    // from 0 to -4, the last from 40 to 44.
    TextLayout::space(lines[0], 2, 0.5);
    EXPECT_EQ(lines[0].front().BL.x(), -4);
    EXPECT_EQ(lines[0].back().BL.x(), 44);

    // The last glyph spans 44 to 54, so its middle, 49, is 24 past the text's middle at 25. The
    // line's middle is y 0, so the glyph's middle lands at y 24 and its left edge half a width
    // before, at 19.
    TextLayout::bend(lines, {{7, -50}, {7, 50}}, 0.5, true);
    EXPECT_NEAR(lines[0][4].BL.x(), 7, 0.01);
    EXPECT_NEAR(lines[0][4].BL.y(), 19, 0.01);
    EXPECT_NEAR(lines[0][4].angle, 90, 0.01);
}

} // namespace
