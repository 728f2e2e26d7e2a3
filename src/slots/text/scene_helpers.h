#pragma once

#include "engine/scene/component.h"

#include <QQmlComponent>

// One-purpose components for a scene to bind its events to. Each acts on its own node. Delays are seconds.

class ObjectToggle : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Toggle() { SetInvActive(node() && node()->isActive()); }
    Q_INVOKABLE void SetActive(bool active) { parent()->setProperty("active", active); }
    Q_INVOKABLE void SetInvActive(bool active) { SetActive(!active); }
    Q_INVOKABLE void SetActiveTrue() { SetActive(true); }
    Q_INVOKABLE void SetActiveFalse() { SetActive(false); }
    Q_INVOKABLE void SetActiveTrueDelay(double delay) {
        startStep(after(Seconds(delay), [this] { SetActive(true); }));
    }
    Q_INVOKABLE void SetActiveFalseDelay(double delay) {
        startStep(after(Seconds(delay), [this] { SetActive(false); }));
    }
    Q_INVOKABLE void SetSprite(const QString& sprite) { parent()->setProperty("source", sprite); }
};

class ImageHelper : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QColor, color, Qt::white)

public:
    /// A node's opacity always covers its children.
    Q_INVOKABLE void SetAlpha(double alpha) { parent()->setProperty("opacity", alpha); }
    Q_INVOKABLE void SetAlphaWithChildren(double alpha) { SetAlpha(alpha); }
    Q_INVOKABLE void SetColor(double delay = 0) { startStep(paint(Seconds(delay), false)); }
    Q_INVOKABLE void SetColorWithChildren(double delay = 0) { startStep(paint(Seconds(delay), true)); }

private:
    Task paint(Seconds delay, bool withChildren);
};

class SpriteText : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, sortingOrder, 0)

    void onStart() override { node()->setDrawingOrder(sortingOrder); }
};

/// Goes on a label.
class OutText : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SetText(const QString& text) { parent()->setProperty("text", text); }
    Q_INVOKABLE void IntToText(int number) { SetText(QString::number(number)); }
};

/// Keeps its node when the scene goes. Its QML bindings end with the scene; see also `Persistent`.
class DontDestroyObj : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static void keep(Node& node);

private:
    void onStart() override { keep(*node()); }
};

class TemplateInstantiator : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, prefab)

public:
    Q_INVOKABLE void Instantiate();
};
