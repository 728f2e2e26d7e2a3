#pragma once

#include "engine/pictures/sprite.h"
#include "engine/scene/node.h"

class Raster;

/// Shows a sprite. Art is drawn when it is first seen, at the size that it has on the screen.
class Picture : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Fit { Contain, Stretch, Cover };
    Q_ENUM(Fit)

private:
    /// The art to show, by its path below src/.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY spriteChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY spriteChanged)
    OBSERVABLE(Sprite, sprite, setSprite, {})
    OBSERVABLE(Fit, fit, setFit, Contain)
    /// Multiplies the picture's colours. Each tint is drawn anew, so animate the opacity instead.
    OBSERVABLE(QColor, color, setColor, Qt::white)
    OBSERVABLE(double, radius, setRadius, 0)
    /// How much of the picture shows, from its left edge: 0 to 1.
    OBSERVABLE(double, fillAmount, setFillAmount, 1)
    /// The scale at which the picture is usually seen, when a node above it grows or shrinks it.
    OBSERVABLE(double, resolution, setResolution, 1)
    /// A promise that the picture has no see-through pixel, which makes a large one cheaper to draw.
    OBSERVABLE(bool, opaque, setOpaque, false)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    QString source() const { return sprite().artPath(); }
    void setSource(const QString& artPath) { setSprite(Sprite::fromArt(artPath)); }
    bool isEmpty() const { return !sprite(); }

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QRectF paintedArea() const;

    std::shared_ptr<const Raster> raster_;
};
