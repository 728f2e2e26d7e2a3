/*
 * Sorts the presses of one button into spins and auto-spin changes. A press goes through
 * pressChanged, which may start the hold timer; the tap handler then emits clickEvent only if that
 * press changed nothing and no series is running.
 */
#include "slots/controls/spin_button_behavior.h"

namespace {
constexpr Seconds holdTime = 2s;
}

void SpinButtonBehavior::onStart() {
    Button& button = *Ref(qobject_cast<Button*>(node()));
    connect(&button, &Button::pressedChanged, this, [this, &button] { pressChanged(button.pressed()); });
    button.onTap(this, [this] {
        if (!std::exchange(pressSpent_, false) && !isAuto())
            Q_EMIT clickEvent();
    });
    if (slotControls) {
        TrySetAutoEvent.add(slotControls, [this](bool wanted) { slotControls->trySetAuto(wanted); });
        slotControls->ChangeAutoStateEvent.add(this, [this](bool) { showMode(); });
    }
    showMode();
}

void SpinButtonBehavior::showMode() {
    if (autoText)
        autoText->setText(!slotControls ? "" : isAuto() ? "AUTO" : "Hold for AutoSpin");
}

void SpinButtonBehavior::pressChanged(bool pressed) {
    holdCheck_.stop();
    if (!pressed)
        return;
    // The flag is cleared here as well as in the tap handler, so a new press does not depend on
    // the last one having ended in a tap.
    pressSpent_ = false;
    if (isAuto())
        switchAuto(false);
    else if (holdForAuto)
        holdCheck_ = startSequence(after(holdTime, [this] { switchAuto(true); }));
}

void SpinButtonBehavior::switchAuto(bool wanted) {
    pressSpent_ = true;
    TrySetAutoEvent.raise(wanted);
}
