/*
 * Judges the window after a spin and keeps the result for payment and show. `InitCalc` supplies
 * the rules and reels that the rest depends on. `SearchWinSymbols` stores line wins in the lines
 * and the scatter win here, while the jackpot is judged in `HasAnyWinn`. Totals, events and win
 * tiles are then read from these stored results until `ResetLineWinning` clears them.
 */
#include "slots/pays/win_controller.h"

void WinController::InitCalc(WinRules rules, RefList<SlotGroupBehavior> reels, QQmlComponent* particles) {
    rules_ = std::move(rules);
    slotGroupsBeh = std::move(reels);
    particlesPrefab = particles;
}

void WinController::SearchWinSymbols() {
    for (const Ref<LineBehavior>& line : linesController->Lines()) {
        // Lines that are not selected are skipped, not cleared; `ResetLineWinning` is what empties
        // every line.
        if (line->IsSelected())
            line->FindWin(rules_.payTable);
    }
    const RefList<SlotSymbol> scatters = tilesShowing(rules_.scatter_id);
    // Cleared first, because a scatter count that has no pay must leave no win behind.
    scatterWin.reset();
    if (const ScatterPay* pay = rules_.scatterPayFor(static_cast<int>(scatters.size())))
        scatterWin = WinData{*pay, scatters, pay->WinEvent};
}

bool WinController::HasAnyWinn(bool& lineWin, bool& hasScatterWin, JackPotType& jackPotType) {
    lineWin = !winningLines().empty();
    hasScatterWin = HasScatterWin();
    // This call also refreshes `jackPotWinSymbols`, so `windowWinTiles` has the jackpot's tiles
    // only after it.
    jackPotType = GetJackPotWin();
    return lineWin || hasScatterWin || jackPotType != JackPotType::None;
}

JackPotType WinController::GetJackPotWin() {
    std::vector<int> window;
    for (const Ref<SlotGroupBehavior>& reel : slotGroupsBeh) {
        // The ids go in reel by reel, each from the top row down, and the jackpot rule gets them
        // as one flat list.
        for (const Ref<RayCaster>& caster : reel->RayCasters())
            window.push_back(caster->GetSymbol()->IconID());
    }
    const JackPotRule::Win win = rules_.jackPots.judge(window);
    jackPotWinSymbols = tilesShowing(win.symbol);
    return win.type;
}

void WinController::ResetLineWinning() {
    for (const Ref<LineBehavior>& line : linesController->Lines())
        line->ResetLineWinning();
    scatterWin.reset();
    jackPotWinSymbols.clear();
}

SpinTotals WinController::totals() const {
    SpinTotals sum;
    for (const Ref<LineBehavior>& line : winningLines())
        sum.addLine(*line->win);
    if (scatterWin)
        sum.addScatter(*scatterWin);
    return sum;
}

void WinController::StartLineEvents() {
    // Goes by stored wins and not by selection, as do the totals.
    for (const Ref<LineBehavior>& line : winningLines()) {
        if (line->win->winEvent)
            line->win->winEvent();
    }
}

void WinController::StartScatterEvent() {
    if (scatterWin && scatterWin->winEvent)
        scatterWin->winEvent();
}

RefList<LineBehavior> WinController::winningLines() const {
    RefList<LineBehavior> lines;
    std::ranges::copy_if(linesController->Lines(), std::back_inserter(lines),
                         [](const Ref<LineBehavior>& line) { return line->IsWinningLine(); });
    return lines;
}

RefList<SlotSymbol> WinController::tilesShowing(int id) const {
    RefList<SlotSymbol> tiles;
    for (const Ref<SlotGroupBehavior>& reel : slotGroupsBeh)
        reel->HasSymbolInAnyRayCaster(id, tiles);
    return tiles;
}

RefList<SlotSymbol> WinController::windowWinTiles() const {
    // Starts from a copy, so adding the scatter tiles leaves the stored jackpot tiles as they
    // were. A tile that belongs to both wins is listed twice.
    RefList<SlotSymbol> tiles = jackPotWinSymbols;
    if (scatterWin)
        std::ranges::copy(scatterWin->symbols, std::back_inserter(tiles));
    return tiles;
}
