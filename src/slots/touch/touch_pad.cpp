#include "slots/touch/touch_pad.h"

#include "engine/device/device.h"
#include "engine/scene/stage.h"

#include <QGuiApplication>
#include <QStyleHints>

using Target = TouchPadMessageTarget;

namespace {

bool covers(const QQuickItem& item, QPointF position) {
    return item.contains(item.mapFromScene(position));
}

bool isAmong(const Component* target, const std::vector<QPointer<Component>>& targets) {
    return std::ranges::find(targets, target, &QPointer<Component>::data) != targets.end();
}

} // namespace

void TouchPad::onCreate() {
    if (!claimInstance())
        return;
    node()->setAcceptedMouseButtons(Qt::LeftButton);
    node()->installEventFilter(this);
}

bool TouchPad::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        receive({event->type(), static_cast<QMouseEvent*>(event)->scenePosition()});
        event->accept();
        return true;
    case QEvent::UngrabMouse: receive({event->type(), {}}); return false;
    default: return false;
    }
}

void TouchPad::route(const PointerReport& report) {
    // Qt makes mouse events of the first finger only.
    constexpr int firstFinger = 0;
    guarded([&] {
        if (report.type == QEvent::UngrabMouse)
            touched_ = false;
        else if (report.type == QEvent::MouseButtonPress)
            pointerDown(firstFinger, report.position);
        else if (report.type == QEvent::MouseMove && covers(*node(), report.position))
            pointerMove(firstFinger, report.position);
        else
            pointerUp(firstFinger, report.position);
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
               !item->inherits("QQuickText") && item != node() && covers(*item, position);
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

void TouchPadS::onUpdate() {
    for (const PointerReport& report : std::exchange(reports_, {}))
        route(report);
}

bool TouchManager::IsMobileDevice() {
    return Device::instance().isHandheld();
}
