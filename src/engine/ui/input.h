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
    /// Takes only the digits of what is typed or pasted, and one point too when `decimal` is set.
    OBSERVABLE(bool, numeric, setNumeric, false)
    OBSERVABLE(bool, decimal, setDecimal, false)

public:
    using Node::Node;

    void clear() { setText({}); }

    /// What the field keeps of a text that the player has typed or pasted.
    Q_INVOKABLE QString kept(const QString& typed) const;

Q_SIGNALS:
    /// The player has changed the text; `setText` does not raise this.
    void edited();
    /// The player has pressed Enter.
    void accepted();
};
