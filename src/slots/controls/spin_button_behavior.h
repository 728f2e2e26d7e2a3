#pragma once

#include "slots/controls/slot_controls.h"

/// Goes on the spin button: a tap spins, a long press starts an auto-spin series, and any press ends one.
class SpinButtonBehavior : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, autoText)
    SCENE_REF(SlotControls, slotControls)
    SCENE_VALUE(bool, holdForAuto, true)

public:
    Event<bool> TrySetAutoEvent;

Q_SIGNALS:
    void clickEvent();

private:
    void onStart() override;

    bool isAuto() const { return slotControls && slotControls->Auto(); }
    void showMode();
    void pressChanged(bool pressed);
    void switchAuto(bool wanted);

    TaskHandle holdCheck_;
    /// The press has started or ended a series, so its release is no spin.
    bool pressSpent_ = false;
};
