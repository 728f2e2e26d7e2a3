#pragma once

#include "engine/scene/node.h"

#include <QColor>

/// A text field. Its look is Input.qml.
class Input : public Node {
    Q_OBJECT
    QML_NAMED_ELEMENT(InputBase)
    OBSERVABLE(QString, text, setText, {})
    OBSERVABLE(QString, placeholder, setPlaceholder, {})
    /// Shows dots in place of the text.
    OBSERVABLE(bool, masked, setMasked, false)
    OBSERVABLE(bool, interactable, setInteractable, true)
    OBSERVABLE(QColor, textColor, setTextColor, Qt::white)
    OBSERVABLE(QColor, placeholderColor, setPlaceholderColor, Qt::gray)
    /// Takes only the digits of what is typed or pasted, and one point too when `decimal` is set, with at
    /// most `decimals` digits after it.
    OBSERVABLE(bool, numeric, setNumeric, false)
    OBSERVABLE(bool, decimal, setDecimal, false)
    OBSERVABLE(int, decimals, setDecimals, 2)

public:
    explicit Input(QQuickItem* parent = nullptr);

    void clear() { setText({}); }

    /// What the field keeps of a text that the player has typed or pasted.
    Q_INVOKABLE QString kept(const QString& typed) const;
    /// Where the cursor goes in the kept text: after what is kept of all that stood before it.
    Q_INVOKABLE int keptCursor(const QString& typed, int cursor) const {
        return static_cast<int>(kept(typed.left(cursor)).size());
    }

Q_SIGNALS:
    /// The player has changed the text; `setText` does not raise this.
    void edited();
    /// The player has pressed Enter.
    void accepted();
    /// A finger has landed on the field that its look could not take as a mouse: Qt makes a mouse of one
    /// finger only, and another finger, resting elsewhere, is that one.
    void touched();

protected:
    void touchEvent(QTouchEvent* event) override;
};
