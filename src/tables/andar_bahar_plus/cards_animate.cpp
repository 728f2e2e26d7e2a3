#include "tables/andar_bahar_plus/cards_animate.h"

#include <cmath>

namespace {

constexpr std::array targetPositions{160.0, 0.0, -160.0};
constexpr int cardCount = targetPositions.size();
/// A card leaves at this height, and comes back in as far below the middle.
constexpr double exitHeight = 170;

void setHeight(Node& card, double height) {
    card.setLocalPosition({card.localPosition().x(), height});
}

} // namespace

void CardsAnimate::StartSlotAnimation() {
    // One tween for all the moves: each is only a few frames long, so a chain of them would run late.
    spin_.kill();
    spin_ = tween::value(this, 0, loopCount * cardCount, Seconds(animationDuration),
                         [this](double moves) { showSpin(moves); });
    spin_.ease(Ease::Linear).onComplete(this, [this] { rest(); });
}

void CardsAnimate::showSpin(double moves) {
    const int move = static_cast<int>(moves);
    const double progress = QEasingCurve(Ease::OutQuad).valueForProgress(moves - move);
    for (int card = 0; card < cardCount; ++card) {
        const double waitsAt = move > card ? -exitHeight : targetPositions[card];
        setHeight(*cards.at(card),
                  move % cardCount == card ? std::lerp(waitsAt, exitHeight, progress) : waitsAt);
    }
}

void CardsAnimate::rest() {
    for (int card = 0; card < cardCount; ++card)
        setHeight(*cards.at(card), targetPositions[card]);
    SetMiddleSprite();
}
