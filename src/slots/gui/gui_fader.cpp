/*
 * Drives a window's background and panel from one number, shown_, which a tween moves to 1 on
 * fadeIn and to 0 on fadeOut while pose turns it into opacity, position or scale. place must run
 * first, because moves and growth are measured from the startPosition it stores. The parts are
 * active from the start of a fadeIn to the end of a fadeOut.
 */
#include "slots/gui/gui_fader.h"

#include "engine/scene/stage.h"

void GuiFader_v2::place() {
    if (!guiPanel)
        return;
    // Read first, because pointOf returns startPosition for AsIs and so leaves the panel where it
    // was.
    startPosition = guiPanel->localPosition();
    startPosition = pointOf(instantiatePosition, position);
    guiPanel->setLocalPosition(startPosition);
}

QPointF GuiFader_v2::pointOf(WindowAnim::Position place, QPointF custom) const {
    // Outside means outside the window, which may be wider than the canvas.
    const QSizeF outside = (node()->size().expandedTo(Stage::instance().fullSize()) + guiPanel->size()) / 2;
    // On a canvas 1000 wide, a window 800 wide with a panel 400 wide has its outside point at
    // (1000 + 400) / 2 = 700 and its inside point at (800 - 400) / 2 = 200.
    const QSizeF inside = (node()->size() - guiPanel->size()) / 2;
    switch (place) {
    case WindowAnim::LeftMiddleOut: return {-outside.width(), 0};
    case WindowAnim::RightMiddleOut: return {outside.width(), 0};
    case WindowAnim::MiddleBottomOut: return {0, -outside.height()};
    case WindowAnim::MiddleTopOut: return {0, outside.height()};
    case WindowAnim::LeftMiddleIn: return {-inside.width(), 0};
    case WindowAnim::RightMiddleIn: return {inside.width(), 0};
    case WindowAnim::MiddleBottomIn: return {0, -inside.height()};
    case WindowAnim::MiddleTopIn: return {0, inside.height()};
    case WindowAnim::CustomPosition: return custom;
    case WindowAnim::Center: return {};
    case WindowAnim::AsIs: break;
    }
    return startPosition;
}

void GuiFader_v2::fadeIn(Callback done) {
    setPartsActive(true);
    animate(inAnim_, 1, [this, done] {
        done();
        Q_EMIT completeCallback_in();
    });
}

void GuiFader_v2::fadeOut(Callback done) {
    animate(outAnim_, 0, [this, done] {
        setPartsActive(false);
        done();
        Q_EMIT completeCallback_out();
    });
}

void GuiFader_v2::setPartsActive(bool active) {
    for (Node* part : {guiMask, guiPanel, backGround}) {
        if (part)
            part->setActive(active);
    }
}

void GuiFader_v2::animate(const WindowAnim& anim, double to, Callback done) {
    // A window may be closed while it is still opening.
    SimpleTween::ForceCancel(this);
    if (!guiPanel && !backGround)
        return done();
    if (guiMask)
        guiMask->setClip(anim.kind == WindowAnim::Move && anim.useMask);
    // Starts from the present shown_, so closing a window that is 0.4 open goes on from 0.4
    // without a jump to 1.
    pose(anim, shown_);
    SimpleTween::Value(this, shown_, to, anim.time)
        .SetEase(anim.ease)
        .SetOnUpdate([this, &anim](double shown) { pose(anim, shown); })
        .AddCompleteCallBack(std::move(done));
}

void GuiFader_v2::pose(const WindowAnim& anim, double shown) {
    shown_ = shown;
    if (backGround)
        backGround->setOpacity(shown);
    if (!guiPanel)
        return;
    if (anim.kind == WindowAnim::AlphaFade)
        return guiPanel->setOpacity(shown);
    if (anim.kind == WindowAnim::Move) {
        const QPointF away = pointOf(anim.toPosition, anim.customPosition);
        return guiPanel->setLocalPosition(away + (startPosition - away) * shown);
    }

    struct Growth {
        bool across, upright;
        QPointF pivot;
    };
    // Indexed by ScaleType, so the rows must keep the order of that enum.
    static constexpr Growth growths[] = {
        {true, true, {}},       {true, false, {}},      {false, true, {}},    {false, true, {0, 1}},
        {false, true, {0, -1}}, {true, false, {-1, 0}}, {true, false, {1, 0}}};
    const Growth& growth = growths[anim.scaleType];
    const auto scale = static_cast<float>(shown);
    guiPanel->setLocalScale({growth.across ? scale : 1, growth.upright ? scale : 1, 1});
    const QPointF pivot(growth.pivot.x() * guiPanel->width() / 2, growth.pivot.y() * guiPanel->height() / 2);
    // The shift holds the pivot edge still. For Top and a panel 200 high the pivot is 100 up; at
    // 0.5 the centre is 50 up and half the height is 50, so the top edge stays at 100.
    guiPanel->setLocalPosition(startPosition + pivot * (1 - shown));
}
