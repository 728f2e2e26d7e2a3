#pragma once

#include "engine/core/ambient.h"
#include "engine/scene/node.h"

/// The canvas that every scene is laid out on, centred in the window and scaled to fit it.
/// In QML it is `stage`: a background reaches the window's edges by taking `stage.fullSize`.
class Stage : public Node, public Ambient<Stage> {
    Q_OBJECT
    QML_ANONYMOUS
    /// The whole window in canvas units: never smaller than the canvas.
    OBSERVABLE(QSizeF, fullSize, setFullSize, canvasSize)

public:
    static constexpr QSizeF canvasSize{1280, 720};

    explicit Stage(QQuickWindow& window);

    /// Holds the current scene.
    Node& sceneLayer() { return sceneLayer_; }
    /// Lies over the scene and holds what survives a change of scene.
    Node& persistentLayer() { return persistentLayer_; }

    /// Device pixels to one canvas unit.
    double pixelScale() const { return pixelScale_; }

Q_SIGNALS:
    void pixelScaleChanged();

private:
    void fitWindow();

    Node sceneLayer_{this};
    Node persistentLayer_{this};
    double pixelScale_ = 1;
};
