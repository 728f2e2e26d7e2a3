/*
 * Plays the effects on winning tiles. When an effect starts, it takes its tile from the node's
 * parent and calls PlayWin; the blink, scale and jump effects queue their tweens in `tweenSeq`
 * there and start it. Disabling the component calls Cancel, which breaks the sequence; the scale
 * and jump effects extend it to put the tile's scale back or to discard the flying copy.
 */
#include "slots/show/win_symbol_behavior.h"

#include "engine/scene/world.h"
#include "slots/machine/slot_controller.h"
#include "slots/show/sorting_step.h"
#include "slots/text/creator.h"

namespace {

constexpr int defaultSortingOrder = 10;
constexpr double blinkTime = 0.25;
constexpr double throbTime = 0.15;
constexpr double throbScale = 1.1;
constexpr double jumpScale = 2;
constexpr double growTime = 0.2;
constexpr double flightTime = 0.5;
constexpr double shrinkDelay = 0.26;
constexpr double shrinkTime = 0.25;

/// Adds `count` runs from `from` to `to` and back, and at least one.
void addSwings(TweenSeq& sequence, QObject* owner, int count, double from, double to, double time,
               std::function<void(double)> apply) {
    // Two halves make one swing. A count of 3 from 1 to 0 gives six tweens, 1 to 0, 0 to 1 and so
    // on, so the last one ends back at `from`. A count of 0 or less still gives one swing.
    for (int half = 0; half < 2 * std::max(count, 1); ++half) {
        // Captures the ends by value, so the swap below does not alter tweens that are already
        // queued.
        sequence.AddTween([=]() -> auto& {
            return SimpleTween::Value(owner, from, to, time).SetEase(EaseAnim::EaseInSine).SetOnUpdate(apply);
        });
        std::swap(from, to);
    }
}

} // namespace

void WinSymbolBehavior::onStart() {
    // Must come before PlayWin, whose overrides read Symbol. The cast gives null under another
    // kind of parent, and nextSortingOrder then falls back to the default order.
    Symbol = qobject_cast<SlotSymbol*>(node()->parentNode());
    PlayWin();
}

void WinSymbolBehavior::Cancel() {
    tweenSeq.Break();
    // Reaches the swings, which have this component as their owner. The jump's tweens belong to
    // its clone, so that class discards the clone as well.
    SimpleTween::ForceCancel(this);
}

int WinSymbolBehavior::nextSortingOrder() const {
    // Static, so effects of all kinds draw from one counter.
    static SortingStep step;
    return (Symbol ? Symbol->GetSortingOrder() : defaultSortingOrder) + step.GetNextAddSortingOrder();
}

void WinSpriteBlinkBehavior::PlayWin() {
    node()->setDrawingOrder(nextSortingOrder());
    addSwings(tweenSeq, this, count, 1, 0, blinkTime, [this](double alpha) { node()->setOpacity(alpha); });
    tweenSeq.Start();
}

void WinSpriteScaleBehavior::PlayWin() {
    localScale = Symbol->localScale();
    addSwings(tweenSeq, this, count, localScale.x(), localScale.x() * throbScale, throbTime,
              [this](double scale) {
                  Symbol->setLocalScale({static_cast<float>(scale), static_cast<float>(scale), 1});
              });
    // The swings write the x scale to both x and y and 1 to z, so the saved vector is put back
    // whole.
    tweenSeq.OnComplete([this] { Symbol->setLocalScale(localScale); });
    tweenSeq.Start();
}

void WinSpriteScaleBehavior::Cancel() {
    WinSymbolBehavior::Cancel();
    // Comes after the tweens have stopped, or a late update could overwrite the restored scale.
    // Until onStart has set Symbol, no scale has been saved.
    if (Symbol)
        Symbol->setLocalScale(localScale);
}

void WinJumpBehavior::PlayWin() {
    const Ref<SlotController> Slot = SlotController::CurrentSlot;
    if (!Slot || !Slot->topJumpTarget || !Slot->bottomJumpTarget)
        return;
    const QPointF start = worldPosition(*Symbol);
    const QPointF top = worldPosition(*Slot->topJumpTarget);
    const QPointF bottom = worldPosition(*Slot->bottomJumpTarget);
    // Beside the targets, because the reel cuts off whatever leaves it.
    tweenClone = &Creator::CreateSpriteAtPosition(*Slot->topJumpTarget->parentItem(), Symbol->GetSprite(),
                                                  start, nextSortingOrder());
    tweenClone->setSize(Symbol->picture().size());
    // Matches the largest scale that the clone reaches.
    tweenClone->setResolution(jumpScale);

    const auto scale = [this](double from, double to, double time) -> auto& {
        return SimpleTween::Value(tweenClone, from, to, time).SetOnUpdate([clone = tweenClone](double s) {
            clone->setUniformScale(s);
        });
    };
    tweenSeq.AddTween([=]() -> auto& { return scale(1, jumpScale, growTime); });
    tweenSeq.AddTween([=, this]() -> auto& {
        return SimpleTween::Move(tweenClone, start, top, flightTime).SetEase(EaseAnim::EaseOutBounce);
    });
    // Only the move is returned to the sequence; the shrink runs beside it. It waits 0.26 s of the
    // 0.5 s fall and lasts 0.25 s, so it fills the second half.
    tweenSeq.AddTween([=, this]() -> auto& {
        scale(jumpScale, 0, shrinkTime).SetDelay(shrinkDelay);
        return SimpleTween::Move(tweenClone, top, bottom, flightTime).SetEase(EaseAnim::EaseInCirc);
    });
    tweenSeq.OnComplete([this] { discard(tweenClone); });
    tweenSeq.Start();
}

void WinJumpBehavior::Cancel() {
    WinSymbolBehavior::Cancel();
    discard(tweenClone);
}

void WinSpriteSeqAnimBehavior::PlayWin() {
    if (hideSymbol)
        Symbol->HideSymbol();
    node()->setDrawingOrder(nextSortingOrder());
}
