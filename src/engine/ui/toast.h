#pragma once

#include "engine/core/ambient.h"
#include "engine/scene/ref.h"
#include "engine/time/task.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// The one short message over every scene; a new one replaces it. In QML it is `toast`.
class Toast : public QObject, public Ambient<Toast> {
    Q_OBJECT
    QML_ANONYMOUS
    OBSERVABLE(QString, text, setText, {})
    OBSERVABLE(bool, shown, setShown, false)
    /// Where the scene wants its toasts, set by its `ToastPlace`; none puts them at the foot of the screen.
    Q_PROPERTY(QQuickItem* place READ place NOTIFY placeChanged)

public:
    QQuickItem* place() const { return place_; }
    void setPlace(QQuickItem* place) {
        if (place_ == place)
            return;
        place_ = place;
        if (place)
            connect(place, &QObject::destroyed, this, [this] {
                if (!place_)
                    Q_EMIT placeChanged();
            });
        Q_EMIT placeChanged();
    }
    Q_SIGNAL void placeChanged();

    void show(const QString& message, Seconds duration) {
        timer_.stopAll();
        setText(message);
        setShown(!message.isEmpty());
        timer_.start(after(duration, [this] { setShown(false); }));
    }

private:
    TaskScope timer_;
    QPointer<QQuickItem> place_;
};

/// Sets aside a place in a scene where toasts cover nothing that the player needs: they show in its middle,
/// no wider than it, for as long as the scene lasts.
class ToastPlace : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

protected:
    void componentComplete() override {
        QQuickItem::componentComplete();
        Toast::instance().setPlace(this);
    }
};
