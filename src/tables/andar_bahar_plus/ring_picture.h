#pragma once

#include "engine/scene/ref.h"

#include <QQuickPaintedItem>

/// A ring that is filled clockwise from the top.
class RingPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, thickness, 10)
    /// From 0 to 1.
    OBSERVABLE(double, fillAmount, setFillAmount, 1)
    OBSERVABLE(QColor, color, setColor, Qt::white)

public:
    explicit RingPicture(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
};
