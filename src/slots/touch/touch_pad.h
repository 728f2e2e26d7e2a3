#pragma once

#include "engine/scene/single_instance.h"
#include "slots/touch/touch_target.h"

/// Turns the touches on its node into messages for the targets below that node. It takes the pointer through
/// an item of its own that lies behind everything else on the node, so whatever takes the pointer itself,
/// such as a button or a window, lies in front of the targets.
class TouchPad : public Component, public SingleInstance<TouchPad> {
    Q_OBJECT
    QML_ELEMENT
    /// Only the topmost target is hit, and none behind a button or a window.
    SCENE_VALUE(bool, onlyTopCollider, true)

public:
    // Positions are the window's. Every finger but the one that began the touch is ignored.
    void pointerDown(int pointer, QPointF position);
    void pointerMove(int pointer, QPointF position);
    void pointerUp(int pointer, QPointF position);
    /// Ends the touch where it is, with no release: nothing that it pressed acts, and the targets under it
    /// are told.
    void pointerCancel();

    void SetTouchActivity(bool active) { active_ = active; }
    bool IsActive() const { return active_; }
    bool IsTouched() const { return touched_; }
    QPointF ScreenTouchPos() const { return touch_.touchPos; }
    QPointF ScreenDragDirection() const { return touch_.DragDirection; }
    QPointF GetWorldTouchPos() const { return touch_.WorldPos; }

    TouchPadMessageTarget::TouchEvent ScreenPointerDownEvent, ScreenDragEvent, ScreenPointerUpEvent;

protected:
    struct PointerReport {
        enum Phase { Down, Move, Up, Cancel } phase;
        int pointer = 0;
        QPointF position;
    };

    /// Called for each event of the pointer.
    virtual void receive(const PointerReport& report) { route(report); }
    void route(const PointerReport& report);

private:
    class Surface;
    using Targets = decltype(TouchPadEventArgs::hits);

    void onCreate() override;

    void SetTouch(QPointF position);
    bool isBehindUi(QPointF position) const;
    void send(Component* target, TouchPadMessageTarget::TouchEvent TouchPadMessageTarget::* message) const;

    QPointer<QQuickItem> surface_;
    TouchPadEventArgs touch_;
    Targets hitList;
    int pointerID = 0;
    bool active_ = true;
    bool touched_ = false;
    bool dragBeginSended = false;
};

/// A touch pad that sends its messages once a frame, not as the pointer's events arrive.
class TouchPadS : public TouchPad {
    Q_OBJECT
    QML_ELEMENT

    void receive(const PointerReport& report) override { reports_.push_back(report); }
    void onUpdate() override;

    std::vector<PointerReport> reports_;
};

namespace TouchManager {
bool IsMobileDevice();
}
