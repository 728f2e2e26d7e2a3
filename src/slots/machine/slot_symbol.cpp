/*
 * Draws one reel tile: where it sits on the drum, how its picture narrows towards the window's
 * edge, and the win effect and particles laid over it. The reel sets a symbol and an angle; the
 * angle decides both the height and whether the tile is drawn. Win effects are looked up by tag,
 * first in the symbol's own list and then in the running machine's, so CurrentSlot must be set
 * before one is asked for.
 */
#include "slots/machine/slot_symbol.h"

#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "slots/machine/slot_controller.h"

#include <QtMath>

namespace {

constexpr double narrowingAcross = 0.2;
constexpr double narrowingAlong = 0.3;
/// Tiles further round the drum than this are not drawn.
constexpr double horizonDegrees = 75;

QQmlComponent* effectFor(const RefList<WinEffect>& effects, const QString& tag) {
    const auto found = std::ranges::find_if(
        effects, [&](const Ref<WinEffect>& effect) { return effect->winTag.contains(tag); });
    return found == effects.end() ? nullptr : (*found)->prefab.get();
}

} // namespace

void IconSpriteDeformerMesh::bend(double distanceFromCentre) {
    // Beyond `effect` the narrowing stops growing. At half of `effect`, d is 0.5 and the scale is
    // 0.9 across and 0.85 along.
    const double d = std::min(1.0, std::abs(distanceFromCentre) / effect);
    setLocalScale(QVector3D(QPointF(1 - narrowingAcross * d, 1 - narrowingAlong * d)));
}

void SlotSymbol::SetIcon(SlotIcon& icon, int id) {
    Icon = &icon;
    // The picture is reloaded just when the id changes. The id starts at -1, so the first symbol
    // from the list always loads.
    if (std::exchange(iconID_, id) != id)
        sR->setSource(icon.iconSprite);
}

void SlotSymbol::placeOnDrum(double radius, double degrees) {
    setActive(std::abs(degrees) < horizonDegrees);
    // A tile over the horizon keeps its old place and tilt, which is why `covers` also asks
    // whether it is active.
    if (!isActive())
        return;
    const double height = radius * std::sin(qDegreesToRadians(degrees));
    setLocalPosition({0, height});
    setLocalRotation({static_cast<float>(degrees), 0, 0});
    if (auto* deformer = qobject_cast<IconSpriteDeformerMesh*>(sR))
        deformer->bend(height);
}

bool SlotSymbol::covers(QPointF point) const {
    const QPointF offset = point - localPosition();
    // The tilt foreshortens the tile: at 60 degrees it covers half its height.
    return isActive() && std::abs(offset.x()) <= width() / 2 &&
           std::abs(offset.y()) <= height() / 2 * std::cos(qDegreesToRadians(localRotation().x()));
}

void SlotSymbol::ShowWinPrefab(const QString& tag) {
    // Dozens of lines may cross one tile, and all ask for its effect in the same frame.
    const std::pair origin(tag, FrameClock::instance().now().count());
    if (std::exchange(wsbOrigin_, origin) == origin && wsb)
        return;
    DestroyWinObject();
    QQmlComponent* prefab = effectFor(Icon->privateWinBehaviors, tag);
    if (!prefab)
        prefab = effectFor(SlotController::CurrentSlot->winSymbolBehaviors, tag);
    if (!prefab)
        return;
    wsb = instantiate(*prefab, *this, {{"width", width()}, {"height", height()}});
}

void SlotSymbol::DestroyWinObject() {
    ShowSymbol();
    discard(wsb);
}

void SlotSymbol::ShowParticles(bool show, QQmlComponent* prefab) {
    if (!show)
        return discard(particles);
    if (particles || !prefab)
        return;
    // The particles hang on the tile's parent, not on the tile, so its pose is copied once and
    // later moves of the tile are not followed.
    particles = instantiate(*prefab, *parentItem());
    particles->setLocalPosition(localPosition());
    particles->setLocalRotation(localRotation());
    particles->setLocalScale(localScale());
}

void showAsGroup(QObject* owner, const RefList<SlotSymbol>& tiles, const QString& tag, double showTime,
                 Callback done) {
    for (const Ref<SlotSymbol>& tile : tiles)
        tile->ShowWinPrefab(tag);
    TweenExt::DelayAction(owner, showTime, std::move(done));
}
