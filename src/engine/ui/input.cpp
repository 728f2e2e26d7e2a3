#include "engine/ui/input.h"

#include <utility>

QString Input::kept(const QString& typed) const {
    if (!numeric())
        return typed;
    QString kept;
    bool hasPoint = false;
    int digitsAfterPoint = 0;
    for (const QChar character : typed) {
        const bool isPoint = character == '.' && decimal() && !std::exchange(hasPoint, true);
        const bool isDigit = character >= '0' && character <= '9';
        if (isDigit && hasPoint && digitsAfterPoint++ >= decimals())
            continue;
        if (isDigit || isPoint)
            kept += character;
    }
    return kept;
}
