#include "tests/support/slot_machines.h"

#include "slots/gui/gui_controller.h"
#include "slots/machine/slot_controller.h"

namespace {

/// Collects a reward or picks a chest, when a window waits for that.
void answerWindows(AppDriver& app) {
    if (GuiController::Instance().HasNoPopUp())
        return;
    for (const char* answer : {"Collect", "chest 1"}) {
        if (app.shown(answer))
            app.item<Button>(answer).tap();
    }
}

} // namespace

QStringList slotMachines() {
    return sceneNames().filter("Slot");
}

void playSpin(AppDriver& app) {
    constexpr Seconds longestRunOfFreeSpins = 1h;
    SlotController& machine = *SlotController::CurrentSlot;
    machine.SpinPress();
    app.advanceUntil(
        [&] {
            answerWindows(app);
            return !machine.isSpinning() && !machine.controls->HasFreeSpin() &&
                   GuiController::Instance().HasNoPopUp();
        },
        longestRunOfFreeSpins);
    // A player looks at a win for a moment.
    app.advance(1s);
}
