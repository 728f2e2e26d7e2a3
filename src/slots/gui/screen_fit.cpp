/*
 * Fits nodes to the window by reading the stage's size anew on every update, so a resize takes
 * effect at the next one.
 */
#include "slots/gui/screen_fit.h"

#include "engine/scene/stage.h"

#include <cmath>

namespace {

constexpr double narrowestRatio = 0.3;
constexpr double widestRatio = 2.5;

double windowRatio() {
    const QSizeF size = Stage::instance().fullSize();
    return size.width() / size.height();
}

/// 0 when the window has the ratio `from`, 1 when it has `to`.
double wayBetween(double from, double to) {
    from = std::max(from, narrowestRatio);
    to = std::max(to, narrowestRatio);
    // Equal ratios would divide by zero. The result isn't clamped, so it runs past 1 beyond `to`.
    return from == to ? 0 : (windowRatio() - from) / (to - from);
}

} // namespace

void SceneScaler::onUpdate() {
    // With a base of 0.75 and a window ratio of 1.5, r is 2: Height_Width 0 leaves the scale at 1,
    // and 1 makes it 2.
    const double r = windowRatio() / std::clamp(baseRatio, narrowestRatio, widestRatio);
    const double h = std::clamp(Height_Width, 0.0, 1.0);
    const double scale = useLerpScale ? std::lerp(1.0, lerpScale, wayBetween(baseRatio, lerpRatio))
                         : r < 1      ? std::lerp(r, 1.0, h)
                                      : std::lerp(1.0, r, h);
    node()->setUniformScale(additionalScale * scale);
}

void AutoOffset::onUpdate() {
    const QPointF offset = lerpOffset * wayBetween(baseRatio, lerpRatio);
    // Adds just the change since the last update, so moves made by other code are kept.
    if (offset != applied_)
        node()->setLocalPosition(node()->localPosition() + offset - std::exchange(applied_, offset));
}
