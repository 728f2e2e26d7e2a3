#include "engine/scene/input_gate.h"

#include "engine/time/frame_clock.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

namespace {

/// The items from the window's root down to `item`.
QList<const QQuickItem*> lineage(const QQuickItem* item) {
    QList<const QQuickItem*> line;
    for (; item; item = item->parentItem())
        line.prepend(item);
    return line;
}

/// Whether `above` is drawn after `below`: siblings are drawn by z, and in the order of their parent's
/// children where z is the same.
bool isDrawnOver(const QQuickItem* above, const QQuickItem* below) {
    const QList<const QQuickItem*> a = lineage(above);
    const QList<const QQuickItem*> b = lineage(below);
    qsizetype split = 0;
    while (split < a.size() && split < b.size() && a[split] == b[split])
        ++split;
    if (split == b.size())
        return true;
    if (split == a.size() || split == 0)
        return false;
    if (a[split]->z() != b[split]->z())
        return a[split]->z() > b[split]->z();
    const QList<QQuickItem*> siblings = a[split - 1]->childItems();
    return siblings.indexOf(a[split]) > siblings.indexOf(b[split]);
}

bool isWithin(const QQuickItem& outer, const QQuickItem* item) {
    return item && (item == &outer || outer.isAncestorOf(item));
}

bool isPressBegin(const QEvent& event) {
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick ||
           event.type() == QEvent::TouchBegin;
}

bool isPressEnd(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonRelease: return static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return true;
    default: return false;
    }
}

} // namespace

bool isKeyInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod: return true;
    default: return false;
    }
}

InputGate::InputGate(QQuickWindow& window, const FrameClock& clock) : window_(window), clock_(clock) {
    // Pointer events come to the window first; a key goes to the focused item and on to its parents while
    // none takes it, and an input method sends its text to the focused item directly. The application sees
    // each of those deliveries.
    QCoreApplication::instance()->installEventFilter(this);
    connect(&window_, &QQuickWindow::frameSwapped, this, [this] {
        if (changesUnderWay_ == 0)
            awaitingFrame_ = false;
    });
}

InputGate::~InputGate() {
    QCoreApplication::instance()->removeEventFilter(this);
}

InputGate::Change& InputGate::Change::operator=(Change&& other) noexcept {
    if (this != &other) {
        end();
        gate_ = std::exchange(other.gate_, {});
        began_ = other.began_;
    }
    return *this;
}

void InputGate::Change::end() {
    if (const QPointer<InputGate> gate = std::exchange(gate_, {}))
        gate->ended(began_);
}

InputGate::Change InputGate::begin(const QQuickItem* leaving) {
    if (leaving && isWithin(*leaving, window_.activeFocusItem()))
        window_.activeFocusItem()->setFocus(false);
    cancelPresses();
    ++changesUnderWay_;
    return {*this, clock_.now()};
}

void InputGate::ended(Seconds began) {
    --changesUnderWay_;
    heldUntil_ = std::max(heldUntil_, began + shortestHold);
    // What the player taps next must be what the screen shows at rest.
    awaitingFrame_ = true;
    window_.update();
}

bool InputGate::takesInput() const {
    return changesUnderWay_ == 0 && !awaitingFrame_ && clock_.now() >= heldUntil_;
}

void InputGate::cancelPresses() {
    // Losing the grab tells the control that its press has ended: it is drawn released, and neither a tap
    // nor a long press follows.
    if (QQuickItem* grabber = window_.mouseGrabberItem())
        grabber->ungrabMouse();
    if (pressing_)
        pressSpent_ = true;
}

void InputGate::noteShown(QQuickItem& popUp) {
    if (!popUps_.contains(&popUp))
        popUps_.append(&popUp);
}

QQuickItem* InputGate::topPopUp() const {
    popUps_.removeIf([](const QPointer<QQuickItem>& popUp) { return !popUp; });
    QQuickItem* top = nullptr;
    for (QQuickItem* popUp : popUps_) {
        if (popUp->isVisible() && popUp->window() == &window_ && (!top || isDrawnOver(popUp, top)))
            top = popUp;
    }
    return top;
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->isPointerEvent())
        return filterPointer(*event);
    if (isKeyInput(*event))
        return filterKey(*watched, *event);
    return false;
}

bool InputGate::filterPointer(QEvent& event) {
    const bool begins = isPressBegin(event);
    const bool ends = isPressEnd(event);
    if (begins)
        pressing_ = true;
    if (ends)
        pressing_ = false;
    if (begins && !takesInput())
        pressSpent_ = true;
    if (!pressSpent_ && takesInput())
        return false;
    if (ends)
        pressSpent_ = false;
    event.accept();
    return true;
}

bool InputGate::filterKey(QObject& watched, QEvent& event) {
    const bool atWindow = &watched == &window_;
    const auto* item = qobject_cast<const QQuickItem*>(&watched);
    if (!atWindow && (!item || item->window() != &window_))
        return false;
    QQuickItem* top = nullptr;
    if (!takesInput()) {
        // Taken, so that it goes no further.
    } else if (!(top = topPopUp())) {
        return false;
    } else if (atWindow) {
        const int key = event.type() == QEvent::KeyPress ? static_cast<QKeyEvent&>(event).key() : 0;
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return false;
        moveFocus(*top,
                  key == Qt::Key_Tab && !(static_cast<QKeyEvent&>(event).modifiers() & Qt::ShiftModifier));
    } else if (isWithin(*top, item)) {
        return false;
    }
    event.accept();
    return true;
}

void InputGate::moveFocus(QQuickItem& popUp, bool forward) {
    QQuickItem* const from = window_.activeFocusItem();
    const bool fromWithin = isWithin(popUp, from);
    QQuickItem* next = fromWithin ? from : &popUp;
    // The window's chain holds every control that Tab can reach; this walks it once at most.
    for (QQuickItem* seen = nullptr; (next = next->nextItemInFocusChain(forward)) && next != seen;) {
        if (!seen)
            seen = next;
        if (next->activeFocusOnTab() && isWithin(popUp, next) && next != from) {
            next->forceActiveFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// A node of no size is shown to grow, or hidden once it has shrunk away: whoever moves it tells the gate.
void ScreenChange::onEnable() {
    if (popUp)
        InputGate::instance().noteShown(*node());
    if (node()->uniformScale() != 0)
        InputGate::instance().changeAtOnce();
}

void ScreenChange::onDisable() {
    if (node()->uniformScale() != 0)
        InputGate::instance().changeAtOnce(node());
}
