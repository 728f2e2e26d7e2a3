#pragma once

#include "slots/gui/pop_ups_controller.h"

#include <QQmlComponent>

class ShowGuiPopUp : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ShowPopUp(QQmlComponent* prefab);
};

class ShowRandomGuiPopUp : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(QQmlComponent, popUps)

public:
    Q_INVOKABLE void ShowPopUp();
};

/// Goes on a button, and switches a picture and a text with each tap.
class ToggleButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, image)
    SCENE_VALUE(QString, onSprite, {})
    SCENE_VALUE(QString, offSprite, {})
    SCENE_REF(Label, onOffText)
    SCENE_VALUE(QString, onText, {})
    SCENE_VALUE(QString, offText, {})
    OBSERVABLE(bool, isOn, setIsOn, false)

public:
    Q_INVOKABLE void SetOnWithoutNotify(bool on);

Q_SIGNALS:
    void clickEvent();

private:
    void onStart() override;
};

/// Shades its picture from one colour to another.
class UIGradient : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Direction { Horizontal, Vertical };
    Q_ENUM(Direction)
    enum Blend { Override, Add, Multiply };
    Q_ENUM(Blend)

private:
    SCENE_VALUE(Direction, direction, Vertical)
    SCENE_VALUE(Blend, blend, Multiply)
    SCENE_VALUE(QColor, fromColor, Qt::black)
    SCENE_VALUE(QColor, toColor, Qt::white)
    /// Shifts the gradient by this part of the picture.
    SCENE_VALUE_AS(double, _offset, offset, 0)

    void onStart() override;
};

/// Opens the app's page in the store.
class RateUsButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE_AS(QString, ANDROID_RATE_URL, url, {})

public:
    Q_INVOKABLE void Click();
};

class SupportButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE_AS(QString, SUPPORT_URL, url, {})

public:
    Q_INVOKABLE void Click();
};
