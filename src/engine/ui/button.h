#pragma once

#include "engine/scene/node.h"

/// Something to tap, by touch, mouse, or Space and Enter when it has the focus. Its looks are QML files.
class Button : public Node {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBase)
    OBSERVABLE(QString, text, setText, {})
    OBSERVABLE(bool, interactable, setInteractable, true)
    OBSERVABLE(bool, pressed, setPressed, false)

public:
    explicit Button(QQuickItem* parent = nullptr);

    /// Acts as a tap does.
    Q_INVOKABLE void tap();

    /// Adds a handler, a failure boundary of its own, for as long as `owner` lives.
    void onTap(const QObject* owner, std::function<void()> handler);

Q_SIGNALS:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// The second press of a double click has come as a press already.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseUngrabEvent() override { setPressed(false); }
    /// A finger is taken as itself, so that one resting elsewhere, which Qt would make its one mouse, leaves
    /// this button live. The first finger on it presses it; another finger on it meanwhile does nothing.
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int noFinger = -1;
    int finger_ = noFinger;
};

/// A button that is on or off.
class Toggle : public Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleBase)
    OBSERVABLE(bool, isOn, setIsOn, false)

public:
    explicit Toggle(QQuickItem* parent = nullptr);

Q_SIGNALS:
    /// The player has switched it; `setIsOn` does not raise this.
    void toggled(bool isOn);
};
