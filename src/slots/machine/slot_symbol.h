#pragma once

#include "engine/ui/picture.h"
#include "slots/machine/slot_icon.h"
#include "slots/tween/world_position.h"

/// A symbol's picture that shrinks towards the window's edge, as if it were bent round the drum.
class IconSpriteDeformerMesh : public Picture {
    Q_OBJECT
    QML_ELEMENT
    /// The distance from the reel's centre at which it is smallest.
    SCENE_VALUE(double, effect, 10 * sceneUnit)

public:
    void bend(double distanceFromCentre);
};

/// A tile of a reel. It shows one symbol after another, and carries that symbol's win effects.
class SlotSymbol : public Node {
    Q_OBJECT
    QML_ELEMENT
    /// A plain picture, or an `IconSpriteDeformerMesh`.
    SCENE_REF(Picture, sR)

public:
    void SetIcon(SlotIcon& icon, int id);
    int IconID() const { return iconID_; }
    const Picture& picture() const { return *sR; }
    Sprite GetSprite() const { return sR->sprite(); }
    int GetSortingOrder() const { return static_cast<int>(sR->z()); }

    /// Sets the tile on a drum, `degrees` above the middle of the window.
    void placeOnDrum(double radius, double degrees);
    /// Whether it is seen at a point that is given from the centre of its reel.
    bool covers(QPointF point) const;

    void ShowSymbol() { sR->setActive(true); }
    void HideSymbol() { sR->setActive(false); }
    void ShowWinPrefab(const QString& tag);
    void DestroyWinObject();
    void ShowParticles(bool show, QQmlComponent* prefab);

private:
    Ref<SlotIcon> Icon;
    int iconID_ = -1;
    Ref<Node> particles;
    Ref<Node> wsb;
    /// When the present effect was made.
    std::pair<QString, double> wsbOrigin_;
};

/// Starts the effect of every tile, and calls `done` after `showTime` seconds unless `owner`'s tweens are
/// cancelled.
void showAsGroup(QObject* owner, const RefList<SlotSymbol>& tiles, const QString& tag, double showTime,
                 std::function<void()> done);
