#include "foundation/ui/pop_up_util.h"

#include "engine/scene/stage.h"
#include "engine/time/tween.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickWindow>

#include <deque>

namespace {

constexpr auto restScaleProperty = "popUpRestScale";
constexpr auto closingProperty = "popUpClosing";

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

/// Tab goes on through the page beneath a pop-up: it is the keyboard's way back to the pop-up's own controls.
bool isTab(const QEvent& event) {
    const bool key = event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
    const int code = key ? static_cast<const QKeyEvent&>(event).key() : 0;
    return code == Qt::Key_Tab || code == Qt::Key_Backtab;
}

/// Drops a key meant for the page beneath a pop-up: Tab can take the focus there, and Space or Return would
/// then act under the pop-up.
class KeysBeneath : public QObject {
public:
    static void watch() {
        static QPointer<KeysBeneath> gate;
        if (!gate)
            QCoreApplication::instance()->installEventFilter(
                gate = new KeysBeneath(QCoreApplication::instance()));
    }

private:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isKeyInput(*event) || isTab(*event) || !watched->isQuickItemType() || !Stage::hasInstance())
            return false;
        const auto* item = static_cast<const QQuickItem*>(watched);
        const QList<Shown>& shown = openPanels();
        if (shown.isEmpty() || !Stage::instance().isAncestorOf(item))
            return false;
        const bool onAPopUp = std::ranges::any_of(shown, [item](const Shown& each) {
            return each.panel == item || each.panel->isAncestorOf(item);
        });
        if (onAPopUp)
            return false;
        event->accept();
        return true;
    }
};

bool isListed(const Node& panel) {
    return std::ranges::any_of(openPanels(), [&](const Shown& shown) { return shown.panel == &panel; });
}

void unlist(const Node& panel) {
    openPanels().removeIf([&](const Shown& shown) { return shown.panel == &panel; });
}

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

/// Holds input back for a while, as a pop-up that grows or shrinks would.
void holdFor(Seconds span) {
    const auto nothing = [](double) {};
    tween::value(&Stage::instance(), 0, 1, span, nothing)
        .onComplete(&Stage::instance(), [motion = PopUpUtil::growing()]() mutable { motion.end(); });
}

} // namespace

void PopUpUtil::ButtonClick(Node& panel) {
    showBackdrop(true, "Found inactive GameObject True: ");
    const QVector3D restScale = beginAnimation(panel);
    panel.setProperty(closingProperty, {});
    panel.setUniformScale(0);
    panel.setActive(true);
    unlist(panel);
    openPanels().append({&panel, true});
    KeysBeneath::watch();
    tween::scale(&panel, restScale, growTime)
        .ease(Ease::OutBack)
        .onComplete(&panel, [&panel, restScale, motion = growing()]() mutable {
            endAnimation(panel, restScale);
            motion.end();
        });
}

void PopUpUtil::ButtonCancel(Node& panel) {
    // A late reply may close a panel that the player has left; by now the backdrop can be another's.
    if (!panel.isActive() || panel.property(closingProperty).toBool())
        return;
    // Closing it again would restart its shrink from a size that the ease first enlarges.
    panel.setProperty(closingProperty, true);
    unlist(panel);
    // The backdrop is shared, and stays while another panel is open.
    if (!isAnyOpen())
        showBackdrop(false, "Found inactive object False: ");
    const QVector3D restScale = beginAnimation(panel);
    tween::scale(&panel, 0, shrinkTime)
        .ease(Ease::InBack)
        .onComplete(&panel, [&panel, restScale, motion = shrinking(panel)]() mutable {
            panel.setActive(false);
            panel.setProperty(closingProperty, {});
            endAnimation(panel, restScale);
            motion.end();
        });
}

void PopUpUtil::Motion::end() {
    // A tween of no length ends on the next frame, and lets go of the hold as it goes.
    if (hold_)
        tween::value(&Stage::instance(), 0, 1, Seconds::zero(), [hold = std::exchange(hold_, {})](double) {});
}

PopUpUtil::Motion PopUpUtil::growing() {
    return Motion(Stage::instance().holdInput());
}

PopUpUtil::Motion PopUpUtil::shrinking(Node& popUp) {
    // Keys would otherwise still reach a field or a button on it until it is hidden.
    if (const QQuickWindow* window = popUp.window()) {
        QQuickItem* focused = window->activeFocusItem();
        if (focused && (focused == &popUp || popUp.isAncestorOf(focused)))
            focused->setFocus(false);
    }
    return growing();
}

void PopUpUtil::noteShown(Node& popUp) {
    if (!isListed(popUp))
        openPanels().append({&popUp, false});
    KeysBeneath::watch();
}

bool PopUpUtil::isAnyOpen() {
    return std::ranges::any_of(openPanels(), &Shown::opened);
}

bool PopUpUtil::isAnyShown() {
    return !openPanels().isEmpty();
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

void ShownPopUp::onEnable() {
    PopUpUtil::noteShown(*node());
    holdFor(PopUpUtil::growTime);
}

void ShownPopUp::onDisable() {
    holdFor(PopUpUtil::shrinkTime);
}
