#include "engine/scene/input_gate.h"

#include "engine/time/frame_clock.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QThread>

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

bool isKeyInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod: return true;
    default: return false;
    }
}

QPointF positionOf(const QPointerEvent& event) {
    return event.points().isEmpty() ? QPointF() : event.points().constFirst().scenePosition();
}

/// Where a part lies on the window now.
QRectF areaOf(const QQuickItem& part) {
    return part.mapRectToScene(part.boundingRect());
}

} // namespace

InputGate::InputGate(QQuickWindow& window, const FrameClock& clock) : window_(window), clock_(clock) {
    // Pointer events come to the window first; a key goes to the focused item and on to its parents while
    // none takes it, and an input method sends its text to the focused item directly. The application sees
    // each of those deliveries.
    QCoreApplication::instance()->installEventFilter(this);
    // On a render thread both come while this thread goes on, and a frame begun before a change ended may be
    // shown after it: only one begun later shows the screen as it is now.
    connect(
        &window_, &QQuickWindow::beforeSynchronizing, this, [this] { countInFrame_ = changesEnded_.load(); },
        Qt::DirectConnection);
    connect(
        &window_, &QQuickWindow::frameSwapped, this,
        [this] {
            const quint64 shown = countInFrame_;
            const auto note = [this, shown] { countInShownFrame_ = std::max(countInShownFrame_, shown); };
            if (QThread::currentThread() == thread())
                note();
            else
                QMetaObject::invokeMethod(this, note, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

InputGate::~InputGate() {
    QCoreApplication::instance()->removeEventFilter(this);
}

InputGate::Change& InputGate::Change::operator=(Change&& other) noexcept {
    if (this != &other) {
        end();
        gate_ = std::exchange(other.gate_, {});
        part_ = other.part_;
        began_ = other.began_;
    }
    return *this;
}

void InputGate::Change::end() {
    if (const QPointer<InputGate> gate = std::exchange(gate_, {}))
        gate->ended(part_, began_);
}

InputGate::Change InputGate::begin(const QQuickItem* leaving) {
    commitComposedText();
    if (leaving && isWithin(*leaving, window_.activeFocusItem()))
        window_.activeFocusItem()->setFocus(false);
    return beginOn(screen_, nullptr);
}

InputGate::Change InputGate::beginMoving(const QQuickItem& part) {
    std::erase_if(parts_, [this](const auto& entry) { return !entry.second.part && !isHeld(entry.second); });
    Hold& hold = parts_[&part];
    hold.part = &part;
    return beginOn(hold, &part);
}

InputGate::Change InputGate::beginOn(Hold& hold, const QQuickItem* part) {
    cancelPress(part);
    ++hold.changesUnderWay;
    return {*this, part, clock_.now()};
}

void InputGate::ended(const QQuickItem* part, Seconds began) {
    Hold& hold = part ? parts_[part] : screen_;
    --hold.changesUnderWay;
    hold.until = std::max(hold.until, began + shortestHold);
    // What the player taps next must be what the screen shows at rest.
    hold.frameAfter = ++changesEnded_;
    window_.update();
}

bool InputGate::isHeld(const Hold& hold) const {
    return hold.changesUnderWay > 0 || countInShownFrame_ < hold.frameAfter || clock_.now() < hold.until;
}

bool InputGate::takesInput() const {
    return !isHeld(screen_);
}

bool InputGate::takesTapAt(QPointF windowPoint) const {
    if (!takesInput())
        return false;
    const PopUp* shown = top();
    if (shown && shown->alone && !areaOf(*shown->item).contains(windowPoint))
        return false;
    return std::ranges::none_of(parts_, [&](const auto& entry) {
        const Hold& hold = entry.second;
        return hold.part && isHeld(hold) && areaOf(*hold.part).contains(windowPoint);
    });
}

void InputGate::cancelPress(const QQuickItem* part) {
    if (!pressing_ || pressSpent_ || (part && !areaOf(*part).contains(pressAt_)))
        return;
    pressSpent_ = true;
    // Losing the grab tells the control that its press has ended: it is drawn released, and neither a tap
    // nor a long press follows.
    if (QQuickItem* grabber = window_.mouseGrabberItem())
        grabber->ungrabMouse();
    // A finger's grab is the touch point's, and only the end of its sequence lets go of it.
    if (pressByFinger_ && pressDevice_) {
        QTouchEvent cancel(QEvent::TouchCancel, pressDevice_);
        sendPast(window_, cancel);
    }
}

void InputGate::commitComposedText() {
    QQuickItem* const field = window_.activeFocusItem();
    if (!field || !(field->flags() & QQuickItem::ItemAcceptsInputMethod))
        return;
    // The keyboard's word in the making goes into the field, so that the two agree once input comes back.
    QGuiApplication::inputMethod()->commit();
    // With no keyboard of the platform's to do it, the field takes what it shows.
    const QString composing = field->property("preeditText").toString();
    if (composing.isEmpty())
        return;
    QInputMethodEvent commit;
    commit.setCommitString(composing);
    sendPast(*field, commit);
}

void InputGate::sendPast(QObject& receiver, QEvent& event) {
    const QScopedValueRollback own(sendingOwn_, true);
    QCoreApplication::sendEvent(&receiver, &event);
}

void InputGate::notePopUp(QQuickItem& popUp, bool alone) {
    popUps_.removeIf([&](const PopUp& shown) { return shown.item == &popUp; });
    popUps_.append({&popUp, alone});
}

QList<QQuickItem*> InputGate::shownPopUps() const {
    popUps_.removeIf([](const PopUp& popUp) { return !popUp.item; });
    QList<QQuickItem*> shown;
    for (const PopUp& popUp : popUps_) {
        if (popUp.item->isVisible() && popUp.item->window() == &window_)
            shown.append(popUp.item);
    }
    return shown;
}

const InputGate::PopUp* InputGate::top() const {
    const PopUp* top = nullptr;
    for (QQuickItem* shown : shownPopUps()) {
        if (!top || isDrawnOver(shown, top->item))
            top = &*std::ranges::find(popUps_, shown, [](const PopUp& popUp) { return popUp.item.data(); });
    }
    return top;
}

QQuickItem* InputGate::topPopUp() const {
    const PopUp* shown = top();
    return shown ? shown->item.data() : nullptr;
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    if (sendingOwn_)
        return false;
    if (watched == &window_ && event->isPointerEvent())
        return filterPointer(static_cast<QPointerEvent&>(*event));
    if (isKeyInput(*event))
        return filterKey(*watched, *event);
    return false;
}

bool InputGate::filterPointer(QPointerEvent& event) {
    const bool begins = isPressBegin(event);
    const bool ends = isPressEnd(event);
    if (begins) {
        pressing_ = true;
        pressByFinger_ = event.type() == QEvent::TouchBegin;
        pressDevice_ = event.pointingDevice();
        pressAt_ = positionOf(event);
        if (!takesTapAt(pressAt_))
            pressSpent_ = true;
    }
    // A press goes on as it began; anything else, such as a hover, waits for the whole screen.
    const bool passes = pressing_ || ends ? !pressSpent_ : takesInput();
    if (ends) {
        pressing_ = false;
        pressSpent_ = false;
    }
    if (passes)
        return false;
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
