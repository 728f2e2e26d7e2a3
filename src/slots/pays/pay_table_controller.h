#pragma once

#include "slots/gui/pop_ups_controller.h"

#include <QQmlComponent>

/// The pay-table window. What it shows comes from the running machine, so it cannot differ from what is paid.
class PayTableController : public PopUpsController {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(Node, tabs)
    /// Gets `sprite`, `counts` and `pays`: a symbol, and two texts with a row for each of its entries.
    SCENE_REF(QQmlComponent, paytableSymbPrefab)
    SCENE_REF(QQuickItem, symbolsGridParent)
    /// Gets `number`, `reels` and `cells`: the colours of the window, row by row.
    SCENE_REF(QQmlComponent, payLineHelperPrefab)
    SCENE_REF(QQuickItem, payLinesGridParent)
    SCENE_VALUE(bool, createPayLinesAuto, true)
    OBSERVABLE(int, currTabIndex, setCurrTabIndex, 0)

public:
    Q_INVOKABLE void NextTab_Click() { turnBy(1); }
    Q_INVOKABLE void PrevTab_Click() { turnBy(-1); }

private:
    void RefreshWindow() override;

    void CreatePaytableSymbs();
    void createPayLines();
    void turnBy(int step);
};
