#pragma once

#include "engine/scene/component.h"

/// Makes a copy of the QML file `source` that survives every change of scene.
class Persistent : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QUrl, source, {})

    void onCreate() override;
};
