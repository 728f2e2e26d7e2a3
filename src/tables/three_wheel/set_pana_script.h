#pragma once

#include "tables/three_wheel/triple_box_controller.h"

/// A line button: it taps every box of its line.
class TripleLineBetController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    RefList<TripleBoxController> thisLineBoxControllers;

    void ClickOnLineBetBtn();

private:
    void onCreate() override;
};

/// Knows the lines of the two pana charts. It tells the scene which boxes to make, and gives each line button
/// below its node the boxes of its line.
class setPanaScript : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SetPanaScript)
    /// The numbers of a chart, column by column.
    Q_PROPERTY(QStringList singlePanas READ singlePanas CONSTANT)
    Q_PROPERTY(QStringList doublePanas READ doublePanas CONSTANT)

public:
    static QStringList singlePanas();
    static QStringList doublePanas();

    void SetButton();

private:
    void onCreate() override;

    /// Pana boxes only, or the line of "000" would take the digit 0 too.
    RefList<TripleBoxController> All_Numbers;
    RefList<TripleLineBetController> thisLineBoxControllers;
};
