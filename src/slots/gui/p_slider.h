#pragma once

#include "engine/scene/component.h"
#include "engine/ui/picture.h"

/// A bar that shows an amount from 0 to 1. Its kinds draw it each frame.
class PSlider : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fillAmount READ FillAmount WRITE SetFillAmount NOTIFY valueChanged)

public:
    double FillAmount() const { return fillAmount; }
    Q_INVOKABLE virtual void SetFillAmount(double amount);
    Q_INVOKABLE void AddAmount(double change) { SetFillAmount(fillAmount + change); }
    void SetValueWithoutNotify(double amount) { fillAmount = std::clamp(amount, 0.0, 1.0); }

Q_SIGNALS:
    /// In QML, `onValueChanged`.
    void valueChanged(double amount);

private:
    double fillAmount = 0;
};

/// Two pictures that fill one after the other, and a pointer.
class ProgressSlider : public PSlider {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, left)
    SCENE_REF(Picture, right)
    SCENE_REF(Node, pointer)
    SCENE_VALUE(double, leftSize, 0.1)
    SCENE_VALUE(double, minPointerAmount, 0)
    SCENE_VALUE(double, maxPointerAmount, 1)

    void onUpdate() override;
};

class SimpleSlider : public PSlider {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, fillImage)

    void onStart() override { onUpdate(); }
    void onUpdate() override;
};

/// Ten segments that light up one by one.
class ProgressBarSlider : public PSlider {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(Node, full)

    void onUpdate() override;
};
