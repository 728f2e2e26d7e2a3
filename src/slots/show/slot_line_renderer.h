#pragma once

#include "engine/ui/picture.h"
#include "slots/tween/tween_seq.h"
#include "slots/tween/world_position.h"

/// Makes a line's path. It is declared inside the line's renderer.
class LineCreator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The path, when it is not to be made from the window positions.
    SCENE_VALUE(QList<QPointF>, handlesPositions, {})
    SCENE_VALUE(bool, useLineInfoColor, true)
    /// Adds half a step beyond each end.
    SCENE_VALUE(bool, extendLine, false)

public:
    QList<QPointF> pathThrough(QList<QPointF> centres);
    int HandlesCount() const { return static_cast<int>(handlesPositions.size()); }
    QColor GetLineColor(const QColor& lineInfoColor) const {
        return useLineInfoColor ? lineInfoColor : Qt::white;
    }
};

/// Draws one pay line out of pictures, which are made when the line is first shown.
class SlotLineRenderer : public Node {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_VALUE(int, sortingOrder, 0)
    /// Whether the line's colour tints it.
    SCENE_VALUE(bool, useBehColor, true)
    /// The light that travels along a burning line.
    SCENE_VALUE(QString, sparkSprite, {})

public:
    ~SlotLineRenderer() override;

    void Create(const QList<QPointF>& centres, const QColor& lineInfoColor);
    void LineFlashing(bool flashing);
    /// Ends the present burn and runs its callback. With `burn`, a new one begins after `delay` seconds.
    void LineBurn(bool burn, double delay, Callback complete);
    void SetLineVisible(bool visible);

protected:
    virtual void createParts() = 0;
    /// Shows the light of the burn's sweep number `pass`, `fraction` of the way along.
    virtual void sweep(int pass, double fraction);

    Picture& addPart(const Sprite& sprite, QPointF centre, QSizeF size);
    /// A stretched picture on each segment and a round one on each joint.
    void addStroke(const Sprite& segment, const Sprite& joint, double thickness, double opacity = 1);
    double pathLength() const;
    QPointF pointAt(double distance) const;

    RefList<Picture> rend;

private:
    void showStrokes(bool shown);

    QList<QPointF> path_;
    /// The parts of `rend` that `addStroke` made, and where each lies once it has been shown.
    std::vector<std::size_t> strokeParts_;
    QStringList strokePlaces_;
    /// What holds the line and those beside it, and the line's place among them: a later one is drawn over
    /// an earlier one.
    Ref<QQuickItem> lines_;
    qsizetype order_ = 0;
    QColor tint_;
    Ref<Picture> spark_;
    qint64 flashTween_ = -1;
    TweenSeq burnSeq_;
    Callback burnEnded_;
    /// Owns the burn's tweens.
    QObject burn_;
    int sweeps_ = 0;
    bool burning_ = false;
    bool shown_ = false;
};

class DotLineRenderer : public SlotLineRenderer {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, dotSprite, {})
    SCENE_VALUE(double, dotDistance, 2 * sceneUnit)

    void createParts() override;
    void sweep(int pass, double fraction) override;
};

class GradientLineRenderer : public SlotLineRenderer {
    Q_OBJECT
    QML_ELEMENT
    /// Colours, from the middle of the line to its edge. Not used when both pictures are given.
    SCENE_VALUE(QStringList, gradient, {})
    SCENE_VALUE(QString, lineTexture, {})
    SCENE_VALUE(QString, dotTexture, {})
    SCENE_VALUE(double, lineWidth, 0.5 * sceneUnit)

    void createParts() override;
};

class SolidLineRenderer : public SlotLineRenderer {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, lineWidth, 0.15 * sceneUnit)
    /// Adds a thin, faint second line on top.
    SCENE_VALUE(bool, addLineRenderer, false)

    void createParts() override;
};
