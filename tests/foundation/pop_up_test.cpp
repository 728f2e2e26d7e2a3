#include "tests/support/app_test.h"

#include "engine/ui/button.h"
#include "foundation/ui/open_popup.h"
#include "foundation/ui/pop_up_util.h"

namespace {

using PopUps = AppTest;

TEST_F(PopUps, GrowToTheSameSizeHoweverTheyAreInterrupted) {
    Node& root = openQml(
        R"(Node { Shade { objectName: "Blackin" } Node { objectName: "panel"; active: false; uniformScale: 0.8 } })");
    Node& panel = *root.findChild<Node*>("panel");
    for (const Seconds pause : {0.05s, 0.1s, 0.25s, 0.5s}) {
        PopUpUtil::ButtonClick(panel);
        advance(pause);
        PopUpUtil::ButtonCancel(panel);
        EXPECT_FALSE(shown("Blackin"));
        advance(pause);
    }
    EXPECT_FALSE(shown("panel"));
    PopUpUtil::ButtonCancel(panel);
    PopUpUtil::ButtonClick(panel);
    advance(0.3s);
    EXPECT_TRUE(shown("Blackin") && shown("panel"));
    EXPECT_FLOAT_EQ(panel.uniformScale(), 0.8F);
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
    PopUpUtil::ButtonClick(panel);
    advance(0.4s);
    tap("button");
    PopUpUtil::ButtonCancel(panel);
    advance(0.1s);
    tap("button");
    PopUpUtil::ButtonCancel(panel);
    advance(0.1s);
    EXPECT_FALSE(shown("panel")) << "the second close must not start the shrink again";
    EXPECT_EQ(onPanel, 1);
    EXPECT_EQ(under, 0) << "nor may the tap fall through to what lies under the panel";

    PopUpUtil::ButtonClick(panel);
    advance(0.4s);
    tap("button");
    EXPECT_EQ(onPanel, 2);
}

TEST_F(PopUps, ASelfAnimatingPanelGrowsLateAndTakesItsCoverAlong) {
    Node& root = openQml(
        R"(Node { Node { id: cover; objectName: "cover"; Node { objectName: "panel"; OpenPopup { penal: cover } } } })");
    Node& panel = item<Node>("panel");
    advance(0.15s);
    EXPECT_EQ(panel.uniformScale(), 0);
    advance(0.25s);
    EXPECT_EQ(panel.uniformScale(), 1);

    root.find<OpenPopup>()->ClosePanel(&panel);
    advance(0.25s);
    EXPECT_TRUE(shown("cover") && !shown("panel"));
    advance(0.25s);
    EXPECT_FALSE(shown("cover"));
}

} // namespace
