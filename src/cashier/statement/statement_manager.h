#pragma once

#include "engine/scene/component.h"
#include "engine/ui/row_list.h"

/// Lists the wallet's statement for as long as its panel is shown.
class StatementManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowList, list)
    SCENE_REF(Node, noData)

public:
    /// "(+12.5)", "(-20)"
    static QString FormatBracketAmount(double amount);
    static QColor GetAmountColor(double amount);

private:
    void onEnable() override { LoadStatements(); }
    void onDisable() override;

    void LoadStatements();
    Task FetchAndDisplayStatements();
};
