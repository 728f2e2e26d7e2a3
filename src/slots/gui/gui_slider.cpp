/*
 * Lays the pages out in a row and slides the row so that the current page is centred. onStart must
 * fill slides_ and offsets_ before anything scrolls; after that turnBy runs one tween at a time,
 * with moving_ as the lock.
 */
#include "slots/gui/gui_slider.h"

#include "slots/gui/pop_ups_controller.h"

void GuiSlider::onStart() {
    slides_ = node()->findAll<GuiSlide>();
    const auto widthOf = [this](std::size_t i) {
        return useSlideWidth ? slides_[i]->width() : node()->width();
    };
    // Neighbouring centres lie half of both widths apart: widths of 400, 600 and 400 give 0, 500
    // and 1000.
    for (std::size_t i = 0; i < slides_.size(); ++i)
        offsets_.push_back(i == 0 ? 0 : offsets_.back() + (widthOf(i - 1) + widthOf(i)) / 2);
    scrollTo(0);
    setMoving(false);
    if (autoScroll)
        startSequence(scrollByItself());
}

Task GuiSlider::scrollByItself() {
    for (;;) {
        co_await wait(Seconds(changeTime));
        turnBy(1);
    }
}

void GuiSlider::turnBy(int step) {
    const int count = static_cast<int>(slides_.size());
    if (moving_ || count < 2)
        return;
    // Adding count keeps a step back from page 0 in range: (0 - 1 + 3) % 3 = 2.
    const double from = offsets_[std::exchange(current_, (current_ + step + count) % count)];
    const double to = offsets_[current_];
    guarded([this] { setMoving(true); });
    // The floor of 1 on speed keeps a zero or negative speed from spoiling the duration.
    SimpleTween::Value(this, from, to, std::abs(to - from) / std::max(speed, 1.0))
        .SetEase(easeSlide)
        .SetOnUpdate([this](double offset) { scrollTo(offset); })
        .AddCompleteCallBack([this] { setMoving(false); });
}

void GuiSlider::scrollTo(double offset) {
    for (std::size_t i = 0; i < slides_.size(); ++i)
        slides_[i]->setLocalPosition({offsets_[i] - offset, 0});
}

void GuiSlider::setMoving(bool moving) {
    moving_ = moving;
    setControlsInteractable(*node(), !moving);
    for (const Ref<GuiSlide>& slide : slides_) {
        if (slide->navigationMarker)
            slide->navigationMarker->setActive(slide == slides_[current_]);
    }
}
