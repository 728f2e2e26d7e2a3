#pragma once

#include "engine/scene/node.h"

#include <QColor>

/// A text on the screen. Its look is Label.qml.
class Label : public Node {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    OBSERVABLE(QString, text, setText, {})
    OBSERVABLE(QColor, color, setColor, Qt::white)
    /// Lets the text colour its stretches with <color=#rrggbb>…</color>. No other markup ever has an effect.
    OBSERVABLE(bool, rich, setRich, false)
    /// Whether it has ever been shown. Until then it is not laid out, which spares a scene its closed
    /// pop-ups.
    OBSERVABLE(bool, seen, setSeen, false)

public:
    using Node::Node;

    /// Turns colour tags into Qt's styled text and escapes everything else.
    Q_INVOKABLE static QString styled(const QString& text);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
};
