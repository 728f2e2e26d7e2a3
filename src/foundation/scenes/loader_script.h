#pragma once

#include "engine/scene/component.h"
#include "engine/ui/picture.h"

/// Owns a loading panel, and opens scenes by key.
class LoaderScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(Node, Panel, panel)
    SCENE_REF(Picture, slider)
    SCENE_REF(Node, text)
    SCENE_LIST_AS(Picture, AllImages, allImages)

public:
    Q_INVOKABLE void CheckAndDownload(const QString& key);
    Q_INVOKABLE void loaddynamicscenebyname(const QString& name);
    /// From 0 to 255.
    Q_INVOKABLE void SetTransparency(double alpha);
};
