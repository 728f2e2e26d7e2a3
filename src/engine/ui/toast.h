#pragma once

#include "engine/core/ambient.h"
#include "engine/scene/ref.h"
#include "engine/time/task.h"

#include <QtQml/qqmlregistration.h>

/// The one short message over every scene; a new one replaces it. In QML it is `toast`.
class Toast : public QObject, public Ambient<Toast> {
    Q_OBJECT
    QML_ANONYMOUS
    OBSERVABLE(QString, text, setText, {})
    OBSERVABLE(bool, shown, setShown, false)

public:
    void show(const QString& message, Seconds duration) {
        timer_.stopAll();
        setText(message);
        setShown(!message.isEmpty());
        timer_.start(after(duration, [this] { setShown(false); }));
    }

private:
    TaskScope timer_;
};
