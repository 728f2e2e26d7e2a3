#pragma once

#include "slots/machine/ray_caster.h"
#include "slots/tween/tween_seq.h"

/// How a reel moves in one spin. Times are seconds and angles degrees.
struct SpinMotion {
    EaseAnim mainEase, inEase, outEase;
    double mainTime;
    /// As a fraction of `mainTime`.
    double mainTimeSpread;
    double inTime, outTime, inAngle, outAngle;
};

/// A reel: a drum with a fixed number of tiles, over which a strip of any length runs like a tape.
/// At rest on stop position p, the window shows the strip's symbols p, p + 1, … from the bottom row up.
class SlotGroupBehavior : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, addRotateTime, 0)
    SCENE_VALUE(double, spinStartDelay, 0)
    /// Percent.
    SCENE_VALUE(double, spinStartRandomize, 0)
    /// Whole passes of the strip that are added to each spin.
    SCENE_VALUE(int, spinSpeedMultiplier, 1)
    SCENE_VALUE(bool, randomStartPosition, false)
    SCENE_VALUE(double, tileSizeY, 3.13 * sceneUnit)
    SCENE_VALUE(double, gapY, 0.35 * sceneUnit)
    /// Aligns the tiles with the lowest window position, instead of centring them.
    SCENE_VALUE(bool, baseLink, false)
    /// Names each tile after its sector and its place on the strip.
    SCENE_VALUE(bool, debugreel, false)

public:
    /// Asked for as a stop position, this keeps the reel turning until `NextOrderPosition` is set.
    static constexpr int noStop = -1;

    SCENE_VALUE(QList<int>, symbOrder, {})
    /// Makes every spin stop at `simPos`.
    SCENE_VALUE(bool, simulate, false)
    SCENE_VALUE(int, simPos, 0)

    void CreateSlotCylinder(const RefList<SlotIcon>& icons, int count, QQmlComponent& tilePrefab);
    void NextRotateCylinderEase(const SpinMotion& motion, int stopPosition, Callback done);
    /// Puts a turning reel back where it last rested.
    void CancelRotation();

    /// The window positions, from the top row down.
    const RefList<RayCaster>& RayCasters() const { return rayCasters; }
    /// Adds the window's tiles that show the symbol to `found`.
    bool HasSymbolInAnyRayCaster(int id, RefList<SlotSymbol>& found) const;

    int NextOrderPosition = 0;
    int CurrOrderPosition() const { return onStrip(restPosition_); }
    /// Each symbol's share of the strip, by id.
    std::vector<double> SymbProbabilities() const;

private:
    void onCreate() override { rayCasters = node()->findAll<RayCaster>(); }
    void onDisable() override { CancelRotation(); }

    int stripLength() const { return static_cast<int>(symbOrder.size()); }
    int onStrip(int position) const;
    double lowestRowAngle() const;
    int stepsTo(int stopPosition) const;

    SimpleTweenObject& turn(double degrees, double time, EaseAnim ease);
    void turnUntilStopIsKnown(double passTime, Callback done);
    void restAt(int position);
    void showPosition(double position);

    RefList<RayCaster> rayCasters;
    RefList<SlotIcon> sprites;
    RefList<SlotSymbol> slotSymbols;
    int tileCount = 1;
    double anglePerTileDeg = 0;
    double radius_ = 0;
    double baseAngle_ = 0;
    /// Tiles of tape that have passed the bottom row. The tape's tile n is drum tile n modulo `tileCount`.
    double position_ = 0;
    int restPosition_ = 0;
    TweenSeq tS;
};
