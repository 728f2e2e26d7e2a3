/*
 * Runs a small tree of nodes, outer holding inner holding a Probe, through activation, hiding,
 * destruction, tasks, tweens and placement. Time moves only through step and advance, so tick
 * counts and tween values are predictable. The last tests cover label markup and the hold on input
 * while a scene loads and as it is shown.
 */
#include "tests/support/app_test.h"

#include "engine/ui/label.h"

namespace {

/// Writes down each call of its life cycle.
class Probe : public Component {
public:
    // Shared by all probes, since QML creates them; SetUp therefore clears it before the tree is
    // built.
    static inline QStringList calls;

    void onCreate() override { calls << "create"; }
    void onEnable() override { calls << "enable"; }
    void onStart() override { calls << "start"; }
    void onDisable() override { calls << "disable"; }
    void onDestroy() override { calls << "destroy"; }
};

// Never returns by itself. The coroutine keeps its own copy of the pointer, so the use count tells
// whether it has been freed.
Task count(std::shared_ptr<int> ticks) {
    for (;;) {
        co_await wait(0.1s);
        ++*ticks;
    }
}

class Scene : public AppTest {
protected:
    void SetUp() override {
        qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
        Probe::calls.clear();
        root = &openQml(R"(import Probes
            Node { Node { objectName: "outer"; active: false; width: 200; height: 100; localPosition: Qt.point(100, 50)
                          Node { objectName: "inner"; width: 20; height: 20; localPosition: Qt.point(30, 0); Probe {} } } })");
        outer = root->findChild<Node*>("outer");
        inner = root->findChild<Node*>("inner");
        probe = inner->find<Component>();
    }

    QPointF onScreen(const Node& node) { return node.mapToScene(node.boundingRect().center()); }

    Ref<Node> root;
    Ref<Node> outer;
    Ref<Node> inner;
    Ref<Component> probe;
};

TEST_F(Scene, AComponentFollowsItsNodesEffectiveVisibility) {
    EXPECT_THAT(Probe::calls, IsEmpty());
    outer->setActive(true);
    step();
    outer->setActive(false);
    outer->setActive(true);
    outer->destroy();
    // Destruction waits for the next step: until then the Ref still holds, afterwards it reads as
    // empty.
    EXPECT_TRUE(inner);
    step();
    EXPECT_FALSE(inner);
    // Hiding and showing within one frame still reports both changes, but start is not repeated.
    // Destroying a visible node disables its component first.
    EXPECT_THAT(Probe::calls,
                ElementsAre("create", "enable", "start", "disable", "enable", "disable", "destroy"));
    EXPECT_THROW(inner->setActive(true), Failure);
}

TEST_F(Scene, HidingStopsSequencesButOnlyDestructionStopsSteps) {
    const auto sequenceTicks = std::make_shared<int>();
    const auto stepTicks = std::make_shared<int>();
    outer->setActive(true);
    probe->startSequence(count(sequenceTicks));
    probe->startStep(count(stepTicks));
    advance(0.2s);
    outer->setActive(false);
    advance(0.3s);
    // Both tick twice in the first 0.2 s. Only the step goes on through the hidden 0.3 s, which
    // adds three.
    EXPECT_EQ(*sequenceTicks, 2);
    EXPECT_EQ(*stepTicks, 5);

    outer->destroy();
    advance(1s);
    EXPECT_EQ(*stepTicks, 5);
    // Only the test's own pointer is left, so the stopped coroutine was freed and not merely
    // paused.
    EXPECT_EQ(stepTicks.use_count(), 1);
}

TEST_F(Scene, AFailureEndsOnlyItsOwnTaskAndATaskMayStopItself) {
    outer->setActive(true);
    bool ranOn = false;
    probe->startSequence(after(0.1s, [] { (void)std::vector<int>().at(3); }));
    probe->startSequence(after(0.2s, [&] {
        // This stops the sequence that is running it, yet the body must still reach the next line.
        outer->setActive(false);
        ranOn = true;
    }));
    advance(0.3s);
    EXPECT_TRUE(logged("Step failed"));
    EXPECT_TRUE(ranOn);
}

TEST_F(Scene, PlacesAreFromTheCentreWithYUpAndAnglesCounterClockwise) {
    // The centre of the 1280 by 720 screen is (640, 360). Adding 100 + 30 across and going up 50
    // gives (770, 310).
    EXPECT_EQ(onScreen(*inner), QPointF(770, 310));
    outer->setAngle(90);
    outer->setUniformScale(2);
    // Turned by 90 degrees and doubled, inner's offset of 30 to the right becomes 60 upwards: 310
    // - 60 = 250.
    EXPECT_EQ(onScreen(*inner).toPoint(), QPoint(740, 250));
    outer->setLocalRotation({-60, 0, 90});
    // Tilting by 60 degrees about x halves the height, as cos 60° = 0.5, so 60 upwards becomes 30.
    EXPECT_EQ(onScreen(*inner).toPoint(), QPoint(740, 280));

    inner->moveUnder(*root);
    // A new parent leaves the place on the screen alone: (740, 280) is 100 right of the centre and
    // 80 above it.
    EXPECT_EQ(inner->localPosition().toPoint(), QPoint(100, 80));
}

TEST_F(Scene, TweensCountWholeTurnsYoyoAndEndWithTheirTarget) {
    int completions = 0;
    tween::rotate(inner, {0, 0, -720}, 1s).ease(Ease::Linear).onComplete(this, [&] { ++completions; });
    const Tween pulse = tween::scale(inner, 2, 0.5s).ease(Ease::Linear).yoyo();
    advance(0.75s);
    EXPECT_NEAR(inner->angle(), -540, 0.01);
    // The pulse reached 2 at 0.5 s and is halfway back to 1.
    EXPECT_NEAR(inner->uniformScale(), 1.5, 0.01);
    advance(0.25s);
    EXPECT_EQ(completions, 1);

    tween::move(inner, {}, 1s).onComplete(this, [&] { ++completions; });
    inner->destroy();
    advance(2s);
    EXPECT_FALSE(pulse.isActive());
    EXPECT_EQ(completions, 1);
}

TEST(RichText, KnowsColourTagsAndNothingElse) {
    EXPECT_EQ(Label::styled("<color=#ff0000>a</color><img src='x'>\n&"),
              R"(<font color="#ff0000">a</font>&lt;img src='x'&gt;<br>&amp;)");
}

TEST_F(Scene, ASceneThatLoadsSlowlyHoldsInputAsItIsShown) {
    const std::shared_ptr<SceneOperation> load = SceneManager::instance().loadInBackground("Splash");
    load->allowActivation = false;
    // Much longer than a hold lasts, so one timed from the start of the load would be over when
    // the scene shows.
    advance(1s);
    render();
    EXPECT_FALSE(InputGate::instance().takesInput()) << "while it loads";
    load->allowActivation = true;
    advanceUntil([&] { return load->isDone(); });
    render();
    EXPECT_FALSE(InputGate::instance().takesInput()) << "as it is shown, though the load began long before";
    waitForInput();
}

} // namespace
