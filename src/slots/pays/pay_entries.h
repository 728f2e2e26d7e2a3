#pragma once

#include "engine/scene/ref.h"
#include "slots/pays/pay_line.h"

#include <QtQml/qqmlregistration.h>

// How a scene writes its pay table: the plain records as QML objects, whose events are signals.

class AwardEntry : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_VALUE(int, pay, 0)
    SCENE_VALUE(int, freeSpins, 0)
    SCENE_VALUE(int, payMult, 1)
    SCENE_VALUE(int, freeSpinsMult, 1)

protected:
    Award award() const { return {pay, freeSpins, payMult, freeSpinsMult}; }
};

class PayLineEntry : public AwardEntry {
    Q_OBJECT
    QML_NAMED_ELEMENT(PayLine)
    /// Reels that it leaves out, and those with -1, may show anything.
    SCENE_VALUE(QList<int>, line, {})

public:
    PayLine record() {
        return {award(), {line.begin(), line.end()}, [this] { Q_EMIT lineEvent(); }};
    }

Q_SIGNALS:
    void lineEvent();
};

class ScatterPayEntry : public AwardEntry {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScatterPay)
    SCENE_VALUE(int, scattersCount, 3)
    SCENE_VALUE(double, averageBonus, 0)

public:
    ScatterPay record() {
        return {award(), std::max(scattersCount, 1), [this] { Q_EMIT winEvent(); }, averageBonus};
    }

Q_SIGNALS:
    void winEvent();
};
