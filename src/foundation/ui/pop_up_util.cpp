#include "foundation/ui/pop_up_util.h"

#include "engine/scene/stage.h"
#include "engine/time/tween.h"

#include <QPointer>

#include <deque>

namespace {

constexpr auto restScaleProperty = "popUpRestScale";

struct Shown {
    QPointer<Node> panel;
    /// Opened here, over the shared backdrop.
    bool opened;
};

/// The pop-ups shown and not closed since. One hidden by other means, or gone with its scene, is closed.
QList<Shown>& openPanels() {
    static QList<Shown> panels;
    panels.removeIf([](const Shown& shown) { return !shown.panel || !shown.panel->isVisible(); });
    return panels;
}

bool isListed(const Node& panel) {
    return std::ranges::any_of(openPanels(), [&](const Shown& shown) { return shown.panel == &panel; });
}

void unlist(const Node& panel) {
    openPanels().removeIf([&](const Shown& shown) { return shown.panel == &panel; });
}

std::deque<std::weak_ptr<void>>& line() {
    static std::deque<std::weak_ptr<void>> places;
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
    panel.setTakesTaps(true);
    panel.setUniformScale(0);
    panel.setActive(true);
    unlist(panel);
    openPanels().append({&panel, true});
    tween::scale(&panel, restScale, growTime).ease(Ease::OutBack).onComplete(&panel, [&panel, restScale] {
        endAnimation(panel, restScale);
    });
}

void PopUpUtil::ButtonCancel(Node& panel) {
    // A late reply may close a panel that the player has left; by now the backdrop can be another's.
    if (!panel.isActive() || !panel.takesTaps())
        return;
    // Another tap would close it again, and restart its shrink from a size that the ease first enlarges.
    panel.setTakesTaps(false);
    unlist(panel);
    // The backdrop is shared, and stays while another panel is open.
    if (!isAnyOpen())
        showBackdrop(false, "Found inactive object False: ");
    const QVector3D restScale = beginAnimation(panel);
    tween::scale(&panel, 0, shrinkTime).ease(Ease::InBack).onComplete(&panel, [&panel, restScale] {
        panel.setActive(false);
        panel.setTakesTaps(true);
        endAnimation(panel, restScale);
    });
}

void PopUpUtil::noteShown(Node& popUp) {
    if (!isListed(popUp))
        openPanels().append({&popUp, false});
}

bool PopUpUtil::isAnyOpen() {
    return std::ranges::any_of(openPanels(), &Shown::opened);
}

bool PopUpUtil::isAnyShown() {
    return !openPanels().isEmpty();
}

PopUpUtil::Place PopUpUtil::takePlace() {
    Place place = std::make_shared<bool>();
    line().push_back(place);
    return place;
}

Task PopUpUtil::turnOf(Place place) {
    co_await waitUntil([&place] { return line().front().lock() == place && !isAnyShown(); });
}
