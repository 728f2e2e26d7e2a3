/*
 * Keeps the three jackpot amounts and shows or clears a jackpot win. Rows are built once from the
 * scene's values, after which amounts change through SetJackPotCount, which also stores and
 * announces them. JPWinShow leaves its effect and pop-up in the pot's row, where JPWinCancel finds
 * them.
 */
#include "slots/controls/slot_controls.h"

#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "slots/gui/gui_controller.h"

namespace {
constexpr double messageShowTime = 5;
}

void SlotControls::loadJackPots() {
    // The rows must stay in the order of JackPotType, because jackPot() turns the type into an
    // index.
    jackPots_ = {{
        {keyOf("minijackpot"), miniStart, MiniJackpotAmountText, &ChangeMiniJackPotEvent,
         miniJackPotWinPrefab, miniJackPotWinPuPrefab},
        {keyOf("maxijackpot"), maxiStart, MaxiJackpotAmountText, &ChangeMaxiJackPotEvent,
         maxiJackPotWinPrefab, maxiJackPotWinPuPrefab},
        {keyOf("megajackpot"), megaStart, MegaJackpotAmountText, &ChangeMegaJackPotEvent,
         megaJackPotWinPrefab, megaJackPotWinPuPrefab},
    }};
    for (const JackPotType type : allJackPots) {
        JackPot& pot = jackPot(type);
        pot.start = std::max(pot.start, 0);
        // A stored amount below the start is lifted to it: 7 with a start of 10 loads as 10.
        SetJackPotCount(saveData ? MathOrbel::saturated(store().whole(pot.key)) : 0, type);
    }
}

void SlotControls::SetJackPotCount(int count, JackPotType type) {
    if (type == JackPotType::None)
        return;
    JackPot& pot = jackPot(type);
    count = std::max(pot.start, count);
    if (std::exchange(pot.amount, count) == count)
        return;
    save(pot.key, count);
    Refresh();
    pot.changed->raise(count);
}

void SlotControls::JPWinShow(int coins, JackPotType type) {
    JackPot& pot = jackPot(type);
    if (pot.effectPrefab && jackPotController) {
        // The index is the row's place in the array, 0 for mini to 2 for mega, and is set before
        // the effect is created.
        jackPotController->setWonIndex(static_cast<int>(&pot - jackPots_.data()));
        pot.effect = instantiate(*pot.effectPrefab, *jackPotController->node());
    }
    pot.popUp = GuiController::Instance()
                    .ShowMessage(pot.popUpPrefab, "", QString::number(coins), messageShowTime)
                    .get();
}

void SlotControls::JPWinCancel() {
    for (const JackPot& pot : jackPots_) {
        if (pot.popUp)
            pot.popUp->CloseWindow();
    }
    // Searched from the back, so mega is found before maxi, and maxi before mini.
    const auto highest = std::find_if(jackPots_.rbegin(), jackPots_.rend(),
                                      [](const JackPot& pot) { return pot.effect.get(); });
    if (highest != jackPots_.rend())
        discard(highest->effect);
}
