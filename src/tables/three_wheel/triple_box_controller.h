#pragma once

#include "engine/scene/component.h"

#include <QColor>

/// One box of the board, on a button that is named by its bet number. The scene draws its stake from
/// `betAmount`, `betColor` and `isUp`.
class TripleBoxController : public Component {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(int, betAmount, setBetAmount, 0)
    /// The colour of the last chip that was put on it; white while it is empty.
    OBSERVABLE(QColor, betColor, setBetColor, Qt::white)
    /// A pana's number moves up to make room for its chip.
    OBSERVABLE(bool, isUp, setIsUp, false)

public:
    /// A digit box, as against a pana box.
    SCENE_VALUE(bool, isSoloBetBtn, false)
    /// 1 on the single-pana chart, 2 on the double-pana chart.
    SCENE_VALUE(int, boxChartIndex, 0)
    /// A pana's chip, or a digit's highlight.
    SCENE_REF(Node, betObj)
    /// Blinks when a pana has won.
    SCENE_REF(Node, highlight)

    QString number() const { return node()->name(); }

    void ClickOnBetBtn();
    void addChip(int value, const QColor& colour);
    void UpdateBoxProperties(bool isUp);
    void ResetBox();

private:
    void onCreate() override;
};
