#include "tests/support/slot_machines.h"

#include "slots/gui/gui_controller.h"
#include "slots/machine/slot_controller.h"

namespace {

/// Answers every window that opens, until the machine has stood still for a moment.
void playUntilIdle(AppDriver& app) {
    constexpr Seconds moment = 0.5s;
    const SlotController& machine = *SlotController::CurrentSlot;
    app.advanceUntil(
        [&] {
            app.advance(moment);
            for (const char* answer : {"chest 1", "Collect", "Close"}) {
                if (app.shown(answer))
                    app.tap(answer);
            }
            return !machine.isSpinning() && !machine.controls->HasFreeSpin() &&
                   GuiController::Instance().HasNoPopUp();
        },
        600s);
}

} // namespace

QStringList slotMachines() {
    return sceneNames().filter("Slot");
}

void playSpin(AppDriver& app) {
    // A tap may land on a window that is still fading in or out.
    app.advanceUntil([&app] {
        playUntilIdle(app);
        app.tap("spin");
        return SlotController::CurrentSlot->isSpinning();
    });
    playUntilIdle(app);
}
