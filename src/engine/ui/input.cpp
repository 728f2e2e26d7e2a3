#include "engine/ui/input.h"

#include <utility>

QString Input::kept(const QString& typed) const {
    if (!numeric())
        return typed;
    QString kept;
    bool hasPoint = false;
    for (const QChar character : typed) {
        const bool isPoint = character == '.' && decimal() && !std::exchange(hasPoint, true);
        if ((character >= '0' && character <= '9') || isPoint)
            kept += character;
    }
    return kept;
}
