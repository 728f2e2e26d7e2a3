#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

/// One row of a history panel. The labels on its node are six digits and then their result box.
class HistoryTrippleZest : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr std::size_t digitCount = 6;

    void clear();
    /// Fills the labels from the first one on, as far as the digits and the labels go. `row` names the row in
    /// the log when they do not.
    void showDigits(const std::vector<int>& digits, std::size_t row = 0);
    /// Shows the last digits of the sums of the row's two halves. A label with no number counts 0.
    void showResult();

private:
    RefList<Label> tMP_Texts() const { return node()->findAll<Label>(); }
};
