#include "foundation/ui/pop_up_util.h"

#include "engine/scene/stage.h"
#include "engine/time/tween.h"

#include <QPointer>

namespace {

constexpr auto restScaleProperty = "popUpRestScale";
/// Set on a pop-up that is simply shown, without this class and its backdrop, over a shade of its own.
constexpr auto ownShadeProperty = "shaded";

/// The panels opened and not closed since. One hidden by other means, or gone with its scene, is closed.
QList<QPointer<Node>>& openPanels() {
    static QList<QPointer<Node>> panels;
    panels.removeIf([](const QPointer<Node>& panel) { return !panel || !panel->isVisible(); });
    return panels;
}

void showBackdrop(bool shown, const QString& logPrefix) {
    const QList<Node*> backdrops = Stage::instance().findChildren<Node*>("Blackin");
    for (const Node* backdrop : backdrops)
        Log::info(logPrefix + backdrop->name());
    if (!backdrops.isEmpty())
        backdrops.last()->setActive(shown);
}

/// Stops the panel's animation and gives its full size. That size is noted on the panel until an animation
/// has run to its end, so one that is cut short never passes its half-way size on to the next.
QVector3D beginAnimation(Node& panel) {
    tween::killAll(&panel);
    if (!panel.property(restScaleProperty).isValid())
        panel.setProperty(restScaleProperty, panel.localScale());
    return panel.property(restScaleProperty).value<QVector3D>();
}

void endAnimation(Node& panel, QVector3D restScale) {
    panel.setLocalScale(restScale);
    panel.setProperty(restScaleProperty, {});
}

} // namespace

void PopUpUtil::ButtonClick(Node& panel) {
    showBackdrop(true, "Found inactive GameObject True: ");
    const QVector3D restScale = beginAnimation(panel);
    panel.setUniformScale(0);
    panel.setActive(true);
    if (!openPanels().contains(&panel))
        openPanels().append(&panel);
    tween::scale(&panel, restScale, growTime).ease(Ease::OutBack).onComplete(&panel, [&panel, restScale] {
        endAnimation(panel, restScale);
    });
}

void PopUpUtil::ButtonCancel(Node& panel) {
    // A late reply may close a panel that the player has left; by now the backdrop can be another's.
    if (!panel.isActive())
        return;
    openPanels().removeAll(&panel);
    // The backdrop is shared, and stays while another panel is open.
    if (!isAnyOpen())
        showBackdrop(false, "Found inactive object False: ");
    const QVector3D restScale = beginAnimation(panel);
    tween::scale(&panel, 0, shrinkTime).ease(Ease::InBack).onComplete(&panel, [&panel, restScale] {
        panel.setActive(false);
        endAnimation(panel, restScale);
    });
}

bool PopUpUtil::isAnyOpen() {
    return !openPanels().isEmpty();
}

bool PopUpUtil::isAnyShown() {
    return isAnyOpen() || std::ranges::any_of(Stage::instance().findChildren<Node*>(), [](const Node* node) {
               return node->isVisible() && node->property(ownShadeProperty).toBool();
           });
}
