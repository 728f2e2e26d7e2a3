#pragma once

#include "engine/scene/single_instance.h"

/// The back key: opens the build's first scene, and in that scene quits.
class BackButton : public Component, public SingleInstance<BackButton> {
    Q_OBJECT
    QML_ELEMENT
    /// The key quits the app from any scene.
    SCENE_VALUE(bool, defaultBehavior, false)

    void onCreate() override;
};

class SceneLoadHelper : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Index 2 opens the lobby; any other does nothing.
    Q_INVOKABLE void LoadSceneByIndex(int index);
};

/// Opens the lobby behind the loading pop-up.
class OpenURLButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Click();
};
