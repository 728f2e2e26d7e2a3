#include "engine/scene/input_gate.h"

#include "engine/time/frame_clock.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QStyleHints>
#include <QThread>

#include <numeric>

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

bool isTouch(const QEvent& event) {
    switch (event.type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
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

bool takesPointer(const QQuickItem& item) {
    return item.acceptedMouseButtons() != Qt::NoButton || item.acceptTouchEvents();
}

/// The children of an item, the one drawn last first: siblings are drawn by z, and in the order of their
/// parent's children where z is the same.
QList<QQuickItem*> topmostFirst(const QQuickItem& item) {
    QList<QQuickItem*> children = item.childItems();
    QList<qsizetype> order(children.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](qsizetype a, qsizetype b) {
        const qreal za = children[a]->z();
        const qreal zb = children[b]->z();
        return za != zb ? za > zb : a > b;
    });
    QList<QQuickItem*> sorted;
    for (const qsizetype index : order)
        sorted.append(children[index]);
    return sorted;
}

const QQuickItem* topControlAt(const QQuickItem& item, QPointF windowPoint) {
    if (!item.isVisible() || !item.isEnabled())
        return nullptr;
    const QPointF local = item.mapFromScene(windowPoint);
    if (item.clip() && !item.contains(local))
        return nullptr;
    for (const QQuickItem* child : topmostFirst(item)) {
        if (const QQuickItem* control = topControlAt(*child, windowPoint))
            return control;
    }
    return takesPointer(item) && item.contains(local) ? &item : nullptr;
}

int doubleTapInterval() {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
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
    ++screenChangesBegun_;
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

void InputGate::changeInPlaceAtOnce(const QQuickItem& part) {
    ++screenChangesBegun_;
    beginMoving(part).end();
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
    return goesOnAt(windowPoint, false) && goesOnAt(windowPoint, true);
}

bool InputGate::goesOnAt(QPointF windowPoint, bool byFinger) const {
    if (!takesInput())
        return false;
    const bool partHeld = std::ranges::any_of(parts_, [&](const auto& entry) {
        const Hold& hold = entry.second;
        return hold.part && isHeld(hold) && areaOf(*hold.part).contains(windowPoint);
    });
    if (partHeld)
        return false;
    const Burst* burst = burstAt(windowPoint, byFinger);
    return !burst || (burst->screenChanges == screenChangesBegun_ && burst->control &&
                      controlAt(windowPoint) == burst->control);
}

InputGate::Burst* InputGate::burstAt(QPointF at, bool byFinger) const {
    const Seconds now = clock_.now();
    const Seconds interval = std::chrono::milliseconds(doubleTapInterval());
    std::erase_if(bursts_, [&](const Burst& burst) { return now - burst.lastTap > interval; });
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const qreal reach = byFinger ? hints.touchDoubleTapDistance() : hints.mouseDoubleClickDistance();
    // The newest first: of two bursts that began near each other, the later one is going on.
    const auto newest = std::ranges::find_if(bursts_.rbegin(), bursts_.rend(), [&](const Burst& burst) {
        return QLineF(burst.at, at).length() <= reach;
    });
    return newest == bursts_.rend() ? nullptr : &*newest;
}

const QQuickItem* InputGate::controlAt(QPointF windowPoint) const {
    return topControlAt(*window_.contentItem(), windowPoint);
}

void InputGate::cancelPress(const QQuickItem* part) {
    for (Press& press : presses_) {
        if (!press.spent && (!part || areaOf(*part).contains(press.at)))
            cancel(press);
    }
}

void InputGate::cancel(Press& press) {
    press.spent = true;
    if (!press.device)
        return;
    // Losing the grab tells the control that its press has ended: it is drawn released, and neither a tap nor
    // a long press follows. A finger's grab is its touch point's alone, so the other fingers stay as they
    // are.
    if (press.device->type() != QInputDevice::DeviceType::TouchScreen) {
        if (QQuickItem* grabber = window_.mouseGrabberItem())
            grabber->ungrabMouse();
        return;
    }
    // The grab is kept by the device; an event of the gate's own reaches it. The point is marked lifted, as
    // Qt tells a control that takes touch of a grab lost only once its last finger is no longer pressed
    // there.
    const QPointF global = window_.mapToGlobal(press.at);
    QTouchEvent probe(QEvent::TouchUpdate, press.device, Qt::NoModifier,
                      {QEventPoint(press.point, QEventPoint::State::Released, press.at, global)});
    const QEventPoint& point = probe.points().constFirst();
    if (probe.exclusiveGrabber(point))
        probe.setExclusiveGrabber(point, nullptr);
    probe.clearPassiveGrabbers(point);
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

void InputGate::noteShown(QQuickItem& popUp, PopUpTakes takes) {
    popUps_.removeIf([&](const PopUp& shown) { return shown.item == &popUp; });
    popUps_.append({&popUp, takes});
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
        const PopUp& popUp =
            *std::ranges::find(popUps_, shown, [](const PopUp& each) { return each.item.data(); });
        if (popUp.takes != PopUpTakes::Nothing && (!top || isDrawnOver(shown, top->item)))
            top = &popUp;
    }
    return top;
}

QQuickItem* InputGate::topPopUp() const {
    const PopUp* shown = top();
    return shown ? shown->item.data() : nullptr;
}

bool InputGate::popUpTakesBackKey() const {
    const PopUp* shown = top();
    return shown && shown->takes == PopUpTakes::KeysAndBack;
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

InputGate::Press* InputGate::pressOf(const QPointingDevice* device, int point) {
    const auto found = std::ranges::find_if(
        presses_, [&](const Press& press) { return press.device == device && press.point == point; });
    return found == presses_.end() ? nullptr : &*found;
}

bool InputGate::lands(const QPointingDevice* device, int point, QPointF at) {
    std::erase_if(presses_, [&](const Press& press) {
        return !press.device || (press.device == device && press.point == point);
    });
    const bool byFinger = device && device->type() == QInputDevice::DeviceType::TouchScreen;
    const bool goesOn = goesOnAt(at, byFinger);
    const Seconds now = clock_.now();
    if (Burst* burst = burstAt(at, byFinger)) {
        burst->lastTap = now;
    } else {
        bursts_.push_back({.at = at,
                           .lastTap = now,
                           .control = goesOn ? controlAt(at) : nullptr,
                           .screenChanges = screenChangesBegun_});
    }
    presses_.push_back({.device = device, .point = point, .at = at, .spent = !goesOn, .delivered = goesOn});
    return goesOn;
}

bool InputGate::filterPointer(QPointerEvent& event) {
    if (isTouch(event))
        return filterTouch(static_cast<QTouchEvent&>(event));
    if (event.points().isEmpty() || !event.isSinglePointEvent())
        return !takesInput() && (event.accept(), true);
    const QEventPoint& point = event.points().constFirst();
    const QPointingDevice* device = event.pointingDevice();
    bool passes = true;
    if (event.type() == QEvent::MouseButtonPress && !pressOf(device, point.id())) {
        passes = lands(device, point.id(), point.scenePosition());
    } else if (const Press* press = pressOf(device, point.id())) {
        // A press goes on as it began, its second click of a double click included.
        passes = !press->spent;
    } else {
        // Anything else, such as a hover, waits for the whole screen.
        passes = takesInput();
    }
    if (event.type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent&>(event).buttons() == Qt::NoButton)
        std::erase_if(presses_, [&](const Press& press) {
            return press.device == device && press.point == point.id();
        });
    if (passes)
        return false;
    event.accept();
    return true;
}

bool InputGate::filterTouch(QTouchEvent& event) {
    const QPointingDevice* device = event.pointingDevice();
    if (event.type() == QEvent::TouchCancel) {
        // The platform has taken every finger back: none of them is down any more.
        std::erase_if(presses_, [&](const Press& press) { return press.device == device; });
        return false;
    }
    QList<QEventPoint> going;
    bool held = false;
    for (const QEventPoint& point : event.points()) {
        bool goesOn = true;
        if (point.state() == QEventPoint::State::Pressed) {
            goesOn = lands(device, point.id(), point.scenePosition());
        } else if (const Press* press = pressOf(device, point.id())) {
            // A finger that Qt saw land must reach it as it lifts, or Qt would think it down for ever.
            goesOn = !press->spent || (point.state() == QEventPoint::State::Released && press->delivered);
        }
        if (point.state() == QEventPoint::State::Released)
            std::erase_if(presses_, [&](const Press& press) {
                return press.device == device && press.point == point.id();
            });
        if (goesOn)
            going.append(point);
        held = held || !goesOn;
    }
    if (!held)
        return false;
    event.accept();
    if (std::ranges::all_of(
            going, [](const QEventPoint& point) { return point.state() == QEventPoint::State::Stationary; }))
        return true;
    // The other fingers go on as if the held ones were not there.
    QTouchEvent rest(event.type(), device, event.modifiers(), going);
    rest.setTimestamp(event.timestamp());
    sendPast(window_, rest);
    event.setAccepted(rest.isAccepted());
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
        changed(nullptr);
}

void ScreenChange::onDisable() {
    if (node()->uniformScale() != 0)
        changed(node());
}

void ScreenChange::changed(const QQuickItem* leaving) {
    if (inPlace)
        InputGate::instance().changeInPlaceAtOnce(*node());
    else
        InputGate::instance().changeAtOnce(leaving);
}
