#include "foundation/ui/pop_up_util.h"

#include "engine/scene/stage.h"
#include "engine/time/tween.h"

#include <deque>

namespace {

constexpr auto restScaleProperty = "popUpRestScale";
constexpr auto closingProperty = "popUpClosing";
/// On a panel opened here and not closed since. Among the pop-ups that the input gate counts as shown, these
/// are the ones opened here; one hidden by other means, or gone with its scene, is shown no longer.
constexpr auto openProperty = "popUpOpen";

std::deque<std::weak_ptr<bool>>& line() {
    static std::deque<std::weak_ptr<bool>> places;
    while (!places.empty() && places.front().expired())
        places.pop_front();
    return places;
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
    panel.setProperty(closingProperty, {});
    // Shown at scale 0, so that a ScreenChange on it leaves the change to the growth, which holds input
    // itself.
    panel.setUniformScale(0);
    panel.setActive(true);
    panel.setProperty(openProperty, true);
    InputGate::instance().noteShown(panel);
    tween::scale(&panel, restScale, growTime)
        .ease(Ease::OutBack)
        .onComplete(&panel, [&panel, restScale, change = InputGate::instance().beginShared()] {
            endAnimation(panel, restScale);
            change->end();
        });
}

void PopUpUtil::ButtonCancel(Node& panel) {
    // A late reply may close a panel that the player has left; by now the backdrop can be another's.
    if (!panel.isActive() || panel.property(closingProperty).toBool())
        return;
    // Closing it again would restart its shrink from a size that the ease first enlarges.
    panel.setProperty(closingProperty, true);
    panel.setProperty(openProperty, {});
    // The backdrop is shared, and stays while another panel is open.
    if (!isAnyOpen())
        showBackdrop(false, "Found inactive object False: ");
    const QVector3D restScale = beginAnimation(panel);
    tween::scale(&panel, 0, shrinkTime)
        .ease(Ease::InBack)
        .onComplete(&panel, [&panel, restScale, change = InputGate::instance().beginShared(&panel)] {
            // Hidden while still at scale 0, so that a ScreenChange on it leaves the change to the shrink.
            panel.setActive(false);
            panel.setProperty(closingProperty, {});
            endAnimation(panel, restScale);
            change->end();
        });
}

bool PopUpUtil::isAnyOpen() {
    return std::ranges::any_of(InputGate::instance().shownPopUps(), [](const QQuickItem* popUp) {
        return popUp->property(openProperty).toBool();
    });
}

bool PopUpUtil::isAnyShown() {
    return InputGate::instance().isAnyPopUpShown();
}

PopUpUtil::Place PopUpUtil::takePlace() {
    Place place;
    place.token_ = std::make_shared<bool>();
    line().push_back(place.token_);
    return place;
}

Task PopUpUtil::turnOf(Place place) {
    co_await waitUntil([&place] {
        const auto& places = line();
        const bool first = places.empty() || places.front().lock() == place.token_;
        return first && !isAnyShown();
    });
}
