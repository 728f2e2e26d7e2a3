/*
 * Takes the touches that land on an interactable field, and filters typed text down to what a
 * numeric field allows.
 */
#include "engine/ui/input.h"

#include <QTouchEvent>

#include <algorithm>
#include <utility>

Input::Input(QQuickItem* parent) : Node(parent) {
    setAcceptTouchEvents(true);
}

void Input::touchEvent(QTouchEvent* event) {
    const bool lands = std::ranges::any_of(event->points(), [](const QEventPoint& point) {
        return point.state() == QEventPoint::State::Pressed;
    });
    event->setAccepted(lands && interactable());
    if (event->isAccepted())
        Q_EMIT touched();
}

QString Input::kept(const QString& typed) const {
    if (!numeric())
        return typed;
    QString kept;
    bool hasPoint = false;
    int digitsAfterPoint = 0;
    for (const QChar character : typed) {
        // The order of the tests matters: `hasPoint` is set only by a point that `decimal` allows,
        // and a second point is dropped.
        const bool isPoint = character == '.' && decimal() && !std::exchange(hasPoint, true);
        const bool isDigit = character >= '0' && character <= '9';
        // With two decimals, 1.2.345 is kept as 1.23.
        if (isDigit && hasPoint && digitsAfterPoint++ >= decimals())
            continue;
        if (isDigit || isPoint)
            kept += character;
    }
    return kept;
}
