#pragma once

#include "engine/scene/component.h"

/// Makes its own panel grow whenever it is shown, and offers two ways to shrink a panel away.
class OpenPopup : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// What is hidden after this panel has been; without it, the topmost node of the scene.
    SCENE_REF_AS(Node, Penal, penal)

public:
    Q_INVOKABLE void StartAnimation();
    Q_INVOKABLE void ClosePanel(Node* panelToClose);
    Q_INVOKABLE void OnCloseObject(Node* closing);

private:
    void onEnable() override { StartAnimation(); }
    void onDisable() override;

    Node& root() const;
};

/// Marks a dotted line in a scene; it has no behaviour.
class DotLine : public Component {
    Q_OBJECT
    QML_ELEMENT
};
