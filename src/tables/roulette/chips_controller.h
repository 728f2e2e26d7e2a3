#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

/// The chip that stands for all that is stacked on one cell.
class ChipsController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, thisChipText)
    OBSERVABLE(int, amountOnThisChip, setAmountOnThisChip, 0)

public:
    void UpdateChipsDetails(int amount) {
        setAmountOnThisChip(amountOnThisChip() + amount);
        thisChipText->setText(QString::number(amountOnThisChip()));
    }
};
