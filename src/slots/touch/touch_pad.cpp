#include "slots/touch/touch_pad.h"

#include "engine/device/device.h"
#include "engine/scene/stage.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <limits>

using Target = TouchPadMessageTarget;

namespace {

/// The mouse's pointer, apart from every finger's.
constexpr int mousePointer = -1;

bool covers(const QQuickItem& item, QPointF position) {
    return item.contains(item.mapFromScene(position));
}

bool isAmong(const Component* target, const std::vector<QPointer<Component>>& targets) {
    return std::ranges::find(targets, target, &QPointer<Component>::data) != targets.end();
}

} // namespace

/// The pad's item, as large as its node and behind everything else on it. It takes the mouse, and one finger
/// at a time as a touch point of its own: so that finger is never the one that Qt makes a mouse of for the
/// controls in front, and a finger on any of those takes that control.
class TouchPad::Surface : public QQuickItem {
    using Report = PointerReport;

public:
    explicit Surface(TouchPad& pad) : QQuickItem(pad.node()), pad_(pad) {
        // It goes with the pad.
        setParent(&pad);
        setZ(std::numeric_limits<qreal>::lowest());
        setAcceptedMouseButtons(Qt::LeftButton);
        setAcceptTouchEvents(true);
        const QQuickItem& node = *pad.node();
        const auto fit = [this, &node] { setSize(node.size()); };
        connect(&node, &QQuickItem::widthChanged, this, fit);
        connect(&node, &QQuickItem::heightChanged, this, fit);
        fit();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { report(Report::Down, mousePointer, *event); }
    // The second press of a double click: the press came first, and the release is still to come here.
    void mouseDoubleClickEvent(QMouseEvent* event) override { report(Report::Down, mousePointer, *event); }
    void mouseMoveEvent(QMouseEvent* event) override { report(Report::Move, mousePointer, *event); }
    void mouseReleaseEvent(QMouseEvent* event) override { report(Report::Up, mousePointer, *event); }
    // Qt calls these, and sends no event that a filter would see, when the pointer is taken away before its
    // release (a change of screen cancels the press, or the item goes), and after a release too, when the
    // touch is over and there is nothing left to cancel.
    void mouseUngrabEvent() override { cancel(); }
    void touchUngrabEvent() override { cancel(); }
    void touchEvent(QTouchEvent* event) override;

private:
    void report(Report::Phase phase, int pointer, const QEventPoint& point);
    void report(Report::Phase phase, int pointer, const QMouseEvent& event) {
        report(phase, pointer, event.points().constFirst());
    }
    void cancel() {
        finger_.reset();
        pad_.receive({Report::Cancel, 0, {}});
    }

    TouchPad& pad_;
    /// The finger that the pad follows, and where it was last reported.
    std::optional<int> finger_;
    QPointF fingerAt_;
};

void TouchPad::Surface::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel)
        return cancel();
    bool begins = false;
    bool othersLandOrLift = false;
    for (const QEventPoint& point : event->points()) {
        const QEventPoint::State state = point.state();
        if (!finger_ && state == QEventPoint::Pressed) {
            begins = true;
            finger_ = point.id();
            report(Report::Down, point.id(), point);
        } else if (point.id() != finger_) {
            othersLandOrLift |= state == QEventPoint::Pressed || state == QEventPoint::Released;
        } else if (state == QEventPoint::Released) {
            finger_.reset();
            report(Report::Up, point.id(), point);
        } else if (point.scenePosition() != fingerAt_) {
            // An event that this item left to others comes to it once more, as the grabber of its finger.
            report(Report::Move, point.id(), point);
        }
    }
    // Taking a touch event in which a finger lands or lifts takes every point in it. Another finger is left
    // alone, so that it goes on to whatever else lies there and a cancellation that reaches this item is of
    // the pad's own finger; the pad's finger, once taken, stays taken.
    event->setAccepted(begins || !othersLandOrLift);
}

void TouchPad::Surface::report(Report::Phase phase, int pointer, const QEventPoint& point) {
    const QPointF position = point.scenePosition();
    if (pointer != mousePointer)
        fingerAt_ = position;
    // Leaving the surface ends the touch like a release.
    if (phase == Report::Move && !covers(*this, position)) {
        phase = Report::Up;
        if (pointer != mousePointer)
            finger_.reset();
    }
    pad_.receive({phase, pointer, position});
}

void TouchPad::onCreate() {
    if (claimInstance())
        surface_ = new Surface(*this);
}

void TouchPad::route(const PointerReport& report) {
    guarded([&] {
        switch (report.phase) {
        case PointerReport::Down: return pointerDown(report.pointer, report.position);
        case PointerReport::Move: return pointerMove(report.pointer, report.position);
        case PointerReport::Up: return pointerUp(report.pointer, report.position);
        case PointerReport::Cancel: return pointerCancel();
        }
    });
}

void TouchPad::SetTouch(QPointF position) {
    touch_.DragDirection = position - std::exchange(touch_.touchPos, position);
    touch_.WorldPos = Stage::instance().localFromWindow(position);
    touch_.hits.clear();
    for (Target* target : node()->findAll<Target>()) {
        if (target->isLive() && covers(*target->node(), position))
            touch_.hits.emplace(touch_.hits.begin(), target);
    }
    if (onlyTopCollider && !touch_.hits.empty())
        touch_.hits.resize(isBehindUi(position) ? 0 : 1);
}

bool TouchPad::isBehindUi(QPointF position) const {
    return std::ranges::any_of(Stage::instance().findAll<QQuickItem>(), [&](const QQuickItem* item) {
        return item->acceptedMouseButtons() && item->isVisible() && item->isEnabled() &&
               !item->inherits("QQuickText") && item != surface_ && covers(*item, position);
    });
}

void TouchPad::send(Component* target, Target::TouchEvent Target::* message) const {
    if (target)
        (static_cast<Target*>(target)->*message).raise(touch_);
}

void TouchPad::pointerDown(int pointer, QPointF position) {
    if (std::exchange(touched_, true))
        return;
    pointerID = pointer;
    dragBeginSended = false;
    hitList.clear();
    if (!active_)
        return;
    touch_ = {};
    touch_.touchPos = position;
    SetTouch(position);
    hitList = touch_.hits;
    touch_.firstSelected = hitList.empty() ? nullptr : hitList.front();
    for (Component* target : hitList)
        send(target, &Target::PointerDownEvent);
    ScreenPointerDownEvent.raise(touch_);
}

void TouchPad::pointerMove(int pointer, QPointF position) {
    if (!touched_ || !active_ || pointer != pointerID)
        return;
    const QPointF movement = position - touch_.touchPos;
    if (!dragBeginSended && movement.manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
        return;
    SetTouch(position);
    touch_.LastDragDirection = movement;
    touch_.PriorAxe = std::abs(movement.x()) > std::abs(movement.y()) ? QPointF(1, 0) : QPointF(0, 1);
    if (!std::exchange(dragBeginSended, true)) {
        for (Component* target : hitList)
            send(target, &Target::DragBeginEvent);
    }
    const Targets before = std::exchange(hitList, touch_.hits);
    for (Component* target : before)
        send(target, isAmong(target, hitList) ? &Target::DragEvent : &Target::DragExitEvent);
    for (Component* target : hitList) {
        if (!isAmong(target, before))
            send(target, &Target::DragEnterEvent);
    }
    ScreenDragEvent.raise(touch_);
}

void TouchPad::pointerUp(int pointer, QPointF position) {
    if (pointer != pointerID || !std::exchange(touched_, false) || !active_)
        return;
    SetTouch(position);
    const Targets before = std::exchange(hitList, {});
    for (Component* target : before)
        send(target, &Target::PointerUpEvent);
    for (Component* target : touch_.hits) {
        if (!isAmong(target, before))
            send(target, &Target::PointerUpEvent);
        send(target, &Target::DragDropEvent);
    }
    ScreenPointerUpEvent.raise(touch_);
}

void TouchPad::pointerCancel() {
    if (!std::exchange(touched_, false) || !active_)
        return;
    for (Component* target : std::exchange(hitList, {}))
        send(target, &Target::PointerCancelEvent);
}

void TouchPadS::onUpdate() {
    for (const PointerReport& report : std::exchange(reports_, {}))
        route(report);
}

bool TouchManager::IsMobileDevice() {
    return Device::instance().isHandheld();
}
