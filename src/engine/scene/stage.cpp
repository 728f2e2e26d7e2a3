/*
 * Scales the fixed canvas to the largest size that fits the window whole, centres it, and refits
 * at each change of width or height.
 */
#include "engine/scene/stage.h"

#include <QQuickWindow>

Stage::Stage(QQuickWindow& window) : Node(window.contentItem()) {
    for (Node* layer : {static_cast<Node*>(this), &sceneLayer_, &persistentLayer_})
        layer->setSize(canvasSize);
    connect(&window, &QWindow::widthChanged, this, &Stage::fitWindow);
    connect(&window, &QWindow::heightChanged, this, &Stage::fitWindow);
    fitWindow();
}

void Stage::fitWindow() {
    // At least 1 by 1, so that `fit` stays above zero for the division below.
    const QSizeF windowSize = window()->size().expandedTo({1, 1});
    // A 1920 by 1200 window gives min(1.5, 1.67) = 1.5, and a full size of 1280 by 800.
    const double fit = std::min(windowSize.width() / width(), windowSize.height() / height());
    setScale(fit);
    setPosition(QPointF((windowSize.width() - width()) / 2, (windowSize.height() - height()) / 2).toPoint());
    setFullSize(windowSize / fit);

    pixelScale_ = fit * window()->effectiveDevicePixelRatio();
    Q_EMIT pixelScaleChanged();
}
