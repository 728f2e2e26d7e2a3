/*
 * Shows a reel as a drum of tiles driven by one number, position_, the strip position at the
 * lowest row. A spin queues its parts in tS: a kick back, whole turns while the stop is unknown,
 * the main turn with an overshoot, and the return from it. Each part tweens position_ through
 * turn, and showPosition lays out the tiles for each value. CreateSlotCylinder has to run first,
 * as it sets the tiles, angles and radius that the rest relies on.
 */
#include "slots/machine/slot_group_behavior.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"

#include <QtMath>

namespace {

constexpr double longestKickTime = 1;
constexpr double widestKickAngle = 10;
constexpr double widestStartSpread = 0.2;

// The remainder of a negative number is negative in C++, so it is shifted: -1 on a strip of 20
// becomes 19.
int wrapped(int value, int count) {
    return (value % count + count) % count;
}

// A value of 5 with a spread of 0.05 gives 4.75 to 5.25.
double around(double value, double spread) {
    return Random::between(value * (1 - spread), value * (1 + spread));
}

} // namespace

void SlotGroupBehavior::CreateSlotCylinder(const RefList<SlotIcon>& icons, int count,
                                           QQmlComponent& tilePrefab) {
    if (symbOrder.isEmpty() || rayCasters.empty() || count <= 2 * std::ssize(rayCasters))
        throw Failure("A reel needs a strip, a window, and more than twice as many tiles as rows");
    sprites = icons;
    tileCount = count;
    anglePerTileDeg = 360.0 / tileCount;
    // At this radius flat tiles meet edge to edge with gapY between them. With 30 tiles and 100
    // for size plus gap, the half angle is 6 degrees and the radius about 476.
    radius_ = (tileSizeY + gapY) / 2 / std::tan(qDegreesToRadians(anglePerTileDeg) / 2);
    // Needs the radius and the tile angle set above.
    baseAngle_ = lowestRowAngle();

    auto* TilesGroup = new Node(node());
    TilesGroup->setObjectName("Reel(" + node()->name() + ")");
    TilesGroup->setLocalPosition({});
    for (int i = 0; i < tileCount; ++i) {
        const QVariantMap properties{{"objectName", QString::asprintf("SlotSymbol: %02d", i)},
                                     {"width", node()->width()},
                                     {"height", tileSizeY}};
        slotSymbols.push_back(instantiate<SlotSymbol>(tilePrefab, *TilesGroup, properties));
    }
    // The casters must be listed from top to bottom: IDs are given in that order, and
    // lowestRowAngle takes the last as the lowest.
    for (int row = 0; const Ref<RayCaster>& caster : rayCasters) {
        caster->ID = row++;
        caster->tiles = slotSymbols;
    }
    restAt(randomStartPosition ? Random::below(stripLength()) : 0);
}

double SlotGroupBehavior::lowestRowAngle() const {
    if (baseLink) {
        const double height = node()->localPositionOf(*rayCasters.back()).y();
        // Beyond the radius asin has no result, so the rows are centred on the drum's front
        // instead: three rows at 12 degrees a tile start at -12.
        if (std::abs(height) <= radius_)
            return qRadiansToDegrees(std::asin(height / radius_));
        Log::info("Base Rc position out of reel radius");
    }
    return -static_cast<double>(rayCasters.size() - 1) / 2 * anglePerTileDeg;
}

int SlotGroupBehavior::onStrip(int position) const {
    return wrapped(position, stripLength());
}

// Counts forward only, from 1 to a whole strip. On a strip of 20, going from 18 to 3 takes 5
// steps, and from 3 to 3 takes 20.
int SlotGroupBehavior::stepsTo(int stopPosition) const {
    const int steps = onStrip(onStrip(stopPosition) - CurrOrderPosition());
    return steps == 0 ? stripLength() : steps;
}

void SlotGroupBehavior::NextRotateCylinderEase(const SpinMotion& motion, int stopPosition, Callback done) {
    CancelRotation();
    NextOrderPosition = simulate ? simPos : stopPosition;
    // spinStartRandomize is a percentage, and more than 20 counts as 20.
    const double delay =
        around(std::max(0.0, spinStartDelay), std::clamp(spinStartRandomize / 100, 0.0, widestStartSpread));
    const double inAngle = std::clamp(motion.inAngle, 0.0, widestKickAngle);
    const double outAngle = std::clamp(motion.outAngle, 0.0, widestKickAngle);

    tS.AddTween([=, this]() -> auto& {
        return turn(inAngle, std::clamp(motion.inTime, 0.0, longestKickTime), motion.inEase).SetDelay(delay);
    });
    tS.Add([=, this](Callback next) { turnUntilStopIsKnown(motion.mainTime, std::move(next)); });
    tS.AddTween([=, this]() -> auto& {
        const double time =
            std::max(0.0, addRotateTime) + around(motion.mainTime, std::max(0.0, motion.mainTimeSpread));
        // Worked out inside the step, when the stop is known. Each unit of spinSpeedMultiplier
        // adds a whole strip, which doesn't change where the reel stops.
        const int steps = stepsTo(NextOrderPosition) + stripLength() * std::max(0, spinSpeedMultiplier);
        // Makes up for the kick and overshoots by outAngle, which the last step takes back. With
        // 12 degrees a tile, both angles 6 and 10 steps, position 4 goes to 3.5, 14.5 and then 14.
        return turn(-(steps * anglePerTileDeg + outAngle + inAngle), time, motion.mainEase);
    });
    tS.AddTween([=, this]() -> auto& {
        return turn(outAngle, std::clamp(motion.outTime, 0.0, longestKickTime), motion.outEase);
    });
    tS.OnComplete([this, done = std::move(done)] {
        // Rounding removes what the tweens leave of a fraction, before `done` lets the win search
        // read the tiles.
        restAt(qRound(position_));
        done();
    });
    tS.Start();
}

// Turns one whole strip per pass and looks again after it, so a stop that arrives during a pass
// takes effect at its end.
void SlotGroupBehavior::turnUntilStopIsKnown(double passTime, Callback done) {
    if (NextOrderPosition != noStop)
        return done();
    turn(-anglePerTileDeg * stripLength(), passTime, EaseAnim::EaseLinear).AddCompleteCallBack([=, this] {
        turnUntilStopIsKnown(passTime, done);
    });
}

SimpleTweenObject& SlotGroupBehavior::turn(double degrees, double time, EaseAnim ease) {
    // Positive degrees lower the position, so the kick runs against the main turn.
    return SimpleTween::Value(this, position_, position_ - degrees / anglePerTileDeg, time)
        .SetEase(ease)
        .SetOnUpdate([this](double position) { showPosition(position); });
}

// Puts a reel caught in mid-turn back where it last rested, so that the next spin starts from a
// whole position.
void SlotGroupBehavior::CancelRotation() {
    tS.Break();
    SimpleTween::ForceCancel(this);
    if (position_ != restPosition_)
        showPosition(restPosition_);
}

void SlotGroupBehavior::restAt(int position) {
    // After this many tiles, drum and strip are both back where they began.
    restPosition_ = wrapped(position, tileCount * stripLength());
    showPosition(restPosition_);
}

void SlotGroupBehavior::showPosition(double position) {
    position_ = position;
    // Tiles change their symbol at the back of the drum.
    const int first = qCeil(position - (180 + baseAngle_) / anglePerTileDeg);
    for (int n = first; n < first + tileCount; ++n) {
        // The same n keeps the same tile while the drum turns, so a symbol moves along with its
        // tile.
        const int sector = wrapped(n, tileCount);
        SlotSymbol& tile = *slotSymbols.at(sector);
        const int id = symbOrder[onStrip(n)];
        tile.SetIcon(*sprites.at(id), id);
        tile.placeOnDrum(radius_, baseAngle_ + (n - position) * anglePerTileDeg);
        if (debugreel)
            tile.setObjectName(QString::asprintf("SlotSymbol: %02d (strip %d)", sector, onStrip(n)));
    }
}

// Adds to what `found` already holds, and the result tells only whether this reel added something.
bool SlotGroupBehavior::HasSymbolInAnyRayCaster(int id, RefList<SlotSymbol>& found) const {
    const std::size_t before = found.size();
    for (const Ref<RayCaster>& caster : rayCasters) {
        if (const Ref<SlotSymbol> tile = caster->GetSymbol(); tile->IconID() == id)
            found.push_back(tile);
    }
    return found.size() > before;
}

// Indexed by symbol id: 3 places on a strip of 20 give 0.15, and a symbol that isn't on the strip
// keeps 0.
std::vector<double> SlotGroupBehavior::SymbProbabilities() const {
    std::vector<double> shares(sprites.size());
    for (const int id : symbOrder)
        shares.at(id) += 1.0 / stripLength();
    return shares;
}
