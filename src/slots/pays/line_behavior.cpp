/*
 * Joins a pay line's rows to the reels' window positions, finds the line's win there, and runs its
 * drawing, win text and tile effects. `prepare` must come first, since it fills the positions and
 * the style that the other methods read. `FindWin` stores the result in `win`, and the text,
 * particles and win show work from that stored result. Selection is kept here and announced
 * through an event, to which the line's button listens.
 */
#include "slots/pays/line_behavior.h"

#include "engine/scene/world.h"
#include "slots/pays/win_rules.h"

void LineBehavior::prepare(const std::vector<RefList<RayCaster>>& window, const LineStyle& style) {
    // Checked before the loop below, which indexes `window` by reel without a check of its own; a
    // row outside its reel makes `at` throw.
    if (std::ssize(window) != rows.size())
        throw Failure(QStringLiteral("Line %1 needs one row for each reel").arg(number));
    rayCasters.clear();
    for (qsizetype reel = 0; reel < rows.size(); ++reel)
        rayCasters.push_back(window[reel].at(rows[reel]));
    style_ = style;
    win.reset();
    LineButton = find<LineButtonBehavior>();
    if (LineButton) {
        LineButton->Refresh(selected_);
        ChangeSelectionEvent.add(LineButton, [this](bool selected) { LineButton->Refresh(selected); });
    }
}

void LineBehavior::Select(bool burn) {
    selected_ = true;
    LineBurn(burn);
    ChangeSelectionEvent.raise(true);
}

void LineBehavior::DeSelect() {
    selected_ = false;
    LineBurn(false);
    ChangeSelectionEvent.raise(false);
}

std::vector<int> LineBehavior::symbolIds() const {
    std::vector<int> ids;
    for (const Ref<RayCaster>& caster : rayCasters)
        ids.push_back(caster->GetSymbol()->IconID());
    return ids;
}

// Replaces the earlier result even when nothing matches, so `win` is then empty.
void LineBehavior::FindWin(const std::vector<PayLine>& payTable) {
    const PayLine* best = bestPayLine(payTable, symbolIds());
    win = best ? GetPayLineWin(*best) : std::nullopt;
}

std::optional<WinData> LineBehavior::GetPayLineWin(const PayLine& entry) const {
    if (!entry.matches(symbolIds()))
        return std::nullopt;
    WinData found{entry, {}, entry.LineEvent};
    for (std::size_t reel = 0; reel < rayCasters.size(); ++reel) {
        // Reels that may show anything do not take part in the win. For an entry 7, 7, 7, -1, -1
        // the first three tiles are collected.
        if (entry.line[reel] != PayLine::any)
            found.symbols.push_back(rayCasters[reel]->GetSymbol());
    }
    return found;
}

// Pass false when hiding: a line that was never drawn then stays without a renderer, and the
// result is null. It is null too when the style has no renderer prefab, so callers must test it.
Ref<SlotLineRenderer> LineBehavior::renderer(bool needed) {
    if (needed && !sLR && style_.rendererPrefab) {
        sLR = instantiate<SlotLineRenderer>(*style_.rendererPrefab, *this);
        sLR->setLocalPosition({});
        QList<QPointF> centres;
        for (const Ref<RayCaster>& caster : rayCasters)
            centres << localPositionOf(*caster);
        sLR->Create(centres, lineInfoColor);
    }
    return sLR;
}

void LineBehavior::LineFlashing(bool flashing) {
    if (renderer(flashing))
        sLR->LineFlashing(flashing);
    showWinText(flashing);
}

void LineBehavior::showWinText(bool show) {
    if (show && !winText && style_.winTextPrefab) {
        winText = instantiate(*style_.winTextPrefab, *this);
        // Midway between the line's first and last window positions.
        winText->setLocalPosition(
            (localPositionOf(*rayCasters.front()) + localPositionOf(*rayCasters.back())) / 2);
    }
    if (!winText)
        return;
    winText->setActive(show);
    winText->find<Label>()->setText(QString::number(WonCoins()));
}

void LineBehavior::LineBurn(bool burn, Callback complete) {
    if (renderer(burn))
        sLR->LineBurn(burn, style_.burnDelay, std::move(complete));
    else if (complete)
        complete();
}

void LineBehavior::SetLineVisible(bool visible) {
    if (renderer(visible))
        sLR->SetLineVisible(visible);
}

void LineBehavior::ShowWinSymbolsParticles(bool show, QQmlComponent* prefab) {
    if (!win)
        return;
    for (const Ref<SlotSymbol>& tile : win->symbols)
        tile->ShowParticles(show, prefab);
}

void LineBehavior::LineWinPlay(const QString& tag, double showTime, Callback complete) {
    IsWinTweenComplete = false;
    if (!win || win->symbols.empty())
        return complete();
    showAsGroup(this, win->symbols, tag, showTime, [this, complete] {
        // Set before the cancel, which would otherwise take the show for a running one and cancel
        // this line's tweens from inside their own callback.
        IsWinTweenComplete = true;
        LineWinCancel();
        complete();
    });
}

// Cancelling in mid-show also drops the pending callback, so the `complete` given to `LineWinPlay`
// is not called.
void LineBehavior::LineWinCancel() {
    if (!win)
        return;
    if (!IsWinTweenComplete)
        SimpleTween::ForceCancel(this);
    for (const Ref<SlotSymbol>& tile : win->symbols)
        tile->DestroyWinObject();
}
