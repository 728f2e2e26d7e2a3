#pragma once

#include "engine/scene/component.h"

/// What the lobby's tiles do: each opens its game's scene, or says that the game is not here yet.
class GameSelection : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void loadscenebyname(const QString& name);
    Q_INVOKABLE void loaddynamicscenebyname(const QString& name) { loadscenebyname(name); }
    Q_INVOKABLE void loadscene();
    Q_INVOKABLE void ShowComingSoon();

    // The entries of two games that this build does not hold.
    Q_INVOKABLE void PracticeRummy();
    Q_INVOKABLE void OpenLudo();
};

/// Marks the chosen tab.
class SelectGamesMenu : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Each tab's marker, named as its button is.
    SCENE_LIST(Node, images)

public:
    Q_INVOKABLE void ClickAllButton(Node* obj);
};
