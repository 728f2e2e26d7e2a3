/*
 * Bars that redraw from the clamped fill amount in onUpdate, so a new amount shows at the next
 * update.
 */
#include "slots/gui/p_slider.h"

void PSlider::SetFillAmount(double amount) {
    const double before = fillAmount;
    SetValueWithoutNotify(amount);
    // Compared after clamping, so raising a full bar signals nothing.
    if (fillAmount != before)
        Q_EMIT valueChanged(fillAmount);
}

void ProgressSlider::onUpdate() {
    if (left && right) {
        left->setFillAmount(FillAmount() * leftSize);
        right->setFillAmount(FillAmount() * (1 - leftSize));
        // The right picture starts where the filled part of the left one ends.
        right->setX(left->x() + left->width() * left->fillAmount());
    }
    if (pointer)
        pointer->setActive(minPointerAmount <= FillAmount() && FillAmount() <= maxPointerAmount);
}

void SimpleSlider::onUpdate() {
    if (fillImage)
        fillImage->setFillAmount(FillAmount());
}

void ProgressBarSlider::onUpdate() {
    constexpr int segments = 10;
    // An amount of 0.37 gives 3.7, cut to 3 lit segments.
    int unlit = static_cast<int>(FillAmount() * segments);
    for (const Ref<Node>& segment : full)
        segment->setActive(unlit-- > 0);
}
