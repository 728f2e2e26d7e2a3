#pragma once

#include "engine/scene/ref.h"

#include <QQmlComponent>

/// The template of a win effect. It is chosen when its `winTag` contains the tag that is asked for.
class WinEffect : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "prefab")

public:
    SCENE_VALUE(QString, winTag, "spritescale")
    SCENE_REF(QQmlComponent, prefab)
};

/// A symbol of a machine. Its place in the machine's list is its id.
class SlotIcon : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(QString, name, {})
    SCENE_VALUE(QString, iconSprite, {})
    /// Whether the wild may stand in for this symbol.
    SCENE_VALUE(bool, useWildSubstitute, true)
    /// Looked through before the machine's own effects.
    SCENE_LIST(WinEffect, privateWinBehaviors)
};
