/*
 * Turns mouse, touch and key input into the one signal `tapped`. For a pointer, `pressed` carries
 * the state between events: a press sets it, a move follows whether the pointer is still inside,
 * and a release taps only if it is still set. `finger_` binds touch input to one point at a time.
 * `Toggle` switches itself on the same signal.
 */
#include "engine/ui/button.h"

Button::Button(QQuickItem* parent) : Node(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void Button::tap() {
    if (interactable())
        Q_EMIT tapped();
}

void Button::onTap(const QObject* owner, std::function<void()> handler) {
    connect(this, &Button::tapped, owner, [handler = std::move(handler)] { guarded(handler); });
}

void Button::mousePressEvent(QMouseEvent*) {
    setPressed(interactable());
}

void Button::mouseMoveEvent(QMouseEvent* event) {
    setPressed(interactable() && contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent*) {
    if (!pressed())
        return;
    // Cleared before the tap, so that handlers find the button released.
    setPressed(false);
    tap();
}

void Button::touchEvent(QTouchEvent* event) {
    // The platform has taken the fingers back, as it does when a call comes in: no tap follows.
    if (event->type() == QEvent::TouchCancel) {
        touchUngrabEvent();
        return;
    }
    bool mine = false;
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::State::Pressed && finger_ == noFinger) {
            finger_ = point.id();
            setPressed(interactable());
        } else if (point.id() != finger_) {
            // Leaves `mine` as it is, so an event made up of other fingers alone is not accepted.
            continue;
        } else if (point.state() == QEventPoint::State::Released) {
            // Let go even if the finger has slid off and no tap follows, or no later finger could
            // press the button.
            finger_ = noFinger;
            if (pressed()) {
                setPressed(false);
                tap();
            }
        } else {
            setPressed(interactable() && contains(point.position()));
        }
        mine = true;
    }
    event->setAccepted(mine);
}

void Button::touchUngrabEvent() {
    finger_ = noFinger;
    setPressed(false);
}

void Button::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    event->setAccepted(key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
    // A repeat from a held key is accepted but does not tap.
    if (event->isAccepted() && !event->isAutoRepeat() && isVisible())
        tap();
}

Toggle::Toggle(QQuickItem* parent) : Button(parent) {
    // Connected in the constructor, so it runs before handlers added later, which then see the new
    // state.
    connect(this, &Button::tapped, this, [this] {
        setIsOn(!isOn());
        Q_EMIT toggled(isOn());
    });
}
