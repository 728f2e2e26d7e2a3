#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

/// Locks and unlocks the buttons below its node, all but the one named "Menu".
class SlotMenuController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SetControlActivity(bool activity);
};

class LobbyMenuController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SetControlActivity(bool activity);
    Q_INVOKABLE void ResetPlayer();
};

class LobbyController : public LobbyMenuController {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SceneLoad(int index);
};

/// Goes on a button that slides a panel out and back.
class GameMenuButtonBeh : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, menuPanel)
    SCENE_REF(Node, endT)

    void onStart() override;
    void toggle(Button& button);

    QPointF startPosition_;
    bool isOut_ = false;
};

/// Goes on a button, and changes its label's weight while it is pressed.
class MenuButtonTransition : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, label)
    SCENE_VALUE(int, normalFont, QFont::Bold)
    SCENE_VALUE(int, pressedFont, QFont::Black)

    void onStart() override;
};

/// Colours a text by whether the pay line above it is selected.
class ChangeTextColor : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, text)
    SCENE_VALUE(QColor, color1, Qt::gray)
    SCENE_VALUE(QColor, color2, Qt::white)

public:
    Q_INVOKABLE void SetColor1() { show(false); }
    Q_INVOKABLE void SetColor2() { show(true); }

private:
    void onStart() override;
    void show(bool selected);
};

/// A row of lamps: the pictures below its node. Each gets a lit picture on top, hidden at first.
class LampsControllerGUI : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, lampOn, {})

public:
    /// Lights a lamp, which then fades.
    void lightLamp(int index, double time);

private:
    void onStart() override;

    RefList<Picture> overlays_;
};
