/*
 * Plays the wins already found, in passes. A pass shows the winning lines, then the jackpot, then
 * the scatters, as steps of onceTS; contTS restores the tiles and starts the next pass. The first
 * pass reports to the caller's callbacks, and later ones repeat without them until WinShowCancel.
 * Each pass reads the current wins afresh.
 */
#include "slots/pays/win_controller.h"

namespace {
constexpr double shortestShowTime = 3;
}

void WinController::WinEffectsShow(bool /*flashingLines*/, bool showParticles) {
    HideAllLines();
    for (const Ref<LineBehavior>& line : winningLines())
        line->ShowWinSymbolsParticles(showParticles, particlesPrefab);
    for (const Ref<SlotSymbol>& tile : windowWinTiles())
        tile->ShowParticles(showParticles, particlesPrefab);
}

void WinController::HideAllLines() {
    for (const Ref<LineBehavior>& line : linesController->Lines()) {
        line->LineFlashing(false);
        line->LineBurn(false);
        line->SetLineVisible(false);
    }
}

// Leaves the other lines as they are; HideAllLines is what clears them.
void WinController::ShowSelectedLines(bool flashing) {
    for (const Ref<LineBehavior>& line : linesController->Lines()) {
        if (line->IsSelected()) {
            line->SetLineVisible(true);
            line->LineFlashing(flashing);
        }
    }
}

void WinController::WinSymbolShow(WinLineFlashing mode, ShowCallBacks callBacks) {
    winLineFlashing = mode;
    contTS.Break();
    // A frame between passes: a win with no tiles is shown in no time, and would loop within one call.
    contTS.AddTween([this]() -> auto& { return TweenExt::DelayAction(this, 0, [this] { restoreTiles(); }); });
    // Only complete is set, so the repeats report no win a second time.
    contTS.Add([this](Callback done) { WinSymbolShowOnce({.complete = std::move(done)}); });

    callBacks.complete = [this, complete = callBacks.complete] {
        // Started before the caller is told, so that a WinShowCancel made in its callback also
        // ends the loop.
        contTS.StartCycle();
        if (complete)
            complete();
    };
    WinSymbolShowOnce(callBacks);
}

void WinController::WinSymbolShowOnce(const ShowCallBacks& callBacks) {
    // Raises the setting itself, not a copy: 2 becomes 3 and stays so, while 5 is kept.
    lineWinShowTime = std::max(shortestShowTime, lineWinShowTime);
    onceTS.Break();

    ParallelTween together;
    for (const Ref<LineBehavior>& line : winningLines()) {
        if (winLineFlashing == WinLineFlashing::Sequenced)
            onceTS.Add(lineStep(line, callBacks));
        else
            together.Add(lineStep(line, callBacks));
    }
    // Holds the winning lines for All and None, which then play side by side; for Sequenced it is
    // empty.
    onceTS.Add([together](Callback done) { together.Start(std::move(done)); });

    if (!jackPotWinSymbols.empty())
        onceTS.Add(groupStep(jackPotWinSymbols, callBacks.jackPotWin));
    if (scatterWin) {
        // Copies the win, so the report doesn't depend on scatterWin still being set.
        onceTS.Add(groupStep(scatterWin->symbols, [win = *scatterWin, report = callBacks.scatterWin] {
            if (report)
                report(win);
        }));
    }
    onceTS.OnComplete(callBacks.complete);
    onceTS.Start();
}

TweenStep WinController::lineStep(Ref<LineBehavior> line, const ShowCallBacks& callBacks) {
    return [this, line, report = callBacks.lineWin](Callback done) {
        const auto draw = [line](bool drawn) {
            line->SetLineVisible(drawn);
            line->LineFlashing(drawn);
        };
        // With None the line is not drawn, but LineWinPlay still runs and the win is still
        // reported.
        draw(winLineFlashing != WinLineFlashing::None);
        line->LineWinPlay(winTag, lineWinShowTime, [=] {
            draw(false);
            if (report)
                report(line->win.value());
            done();
        });
    };
}

TweenStep WinController::groupStep(RefList<SlotSymbol> tiles, Callback shown) {
    return [=, this](Callback done) {
        showAsGroup(this, tiles, winTag, lineWinShowTime, [=] {
            if (shown)
                shown();
            done();
        });
    };
}

void WinController::WinShowCancel() {
    // Both sequences are stopped before the tweens are cancelled and the tiles restored, so that
    // neither goes on to a further step in between.
    onceTS.Break();
    contTS.Break();
    SimpleTween::ForceCancel(this);
    restoreTiles();
}

void WinController::restoreTiles() {
    for (const Ref<LineBehavior>& line : winningLines())
        line->LineWinCancel();
    for (const Ref<SlotSymbol>& tile : windowWinTiles())
        tile->DestroyWinObject();
}
