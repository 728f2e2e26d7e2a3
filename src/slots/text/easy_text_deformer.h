#pragma once

#include "engine/ui/picture.h"
#include "slots/text/text_layout.h"

/// Display lettering with a rim and a shaded face, which can be spaced out and bent along a curve.
/// It is painted once for each text, so it does not suit one that changes every frame.
class EasyTextDeformer : public Picture {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(QString, text, setText, {})
    SCENE_VALUE(QString, family, {})
    SCENE_VALUE(int, pixelSize, 48)
    SCENE_VALUE(Qt::Alignment, align, Qt::AlignHCenter)
    SCENE_VALUE(QColor, topColor, Qt::white)
    SCENE_VALUE(QColor, bottomColor, Qt::white)
    SCENE_VALUE(QColor, rimColor, Qt::black)

    SCENE_VALUE(bool, adjustSpacing, false)
    SCENE_VALUE_AS(double, Spacing, spacing, 0)
    SCENE_VALUE(bool, useCurve, false)
    SCENE_VALUE(bool, rotateSymbols, true)
    /// From the node's centre, with y up. With none, the curve is straight.
    SCENE_VALUE(QList<QPointF>, handlesPositions, {})

public:
    explicit EasyTextDeformer(QQuickItem* parent = nullptr);

private:
    void updatePolish() override;

    std::vector<TextLine> layOut(double alignment) const;
    QPainterPath deformedOutline();

    /// The text and the size that were painted last.
    std::pair<QString, QSize> painted_;
};
