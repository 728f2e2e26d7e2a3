#pragma once

#include "slots/controls/slot_controls.h"
#include "slots/machine/slot_group_behavior.h"
#include "slots/pays/line_behavior.h"

/// Owns the pay lines below its node. The selected ones are always the first so many.
class LinesController : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Holds the reels.
    SCENE_REF(Node, slot)
    SCENE_REF(SlotControls, controls)
    /// Replaces the scene's lines with one for every way across the window.
    SCENE_VALUE(bool, createAllPossibleLines, false)
    SCENE_VALUE(bool, selectAllLines, true)
    SCENE_REF(QQmlComponent, slotLineRendererPrefab)
    SCENE_VALUE(bool, burnLinesAtStart, true)
    SCENE_VALUE(double, burnDelay, 0)
    SCENE_REF(QQmlComponent, winTextPrefab)
    SCENE_VALUE(bool, showWinText, false)

public:
    /// In the order of their numbers.
    const RefList<LineBehavior>& Lines() const { return lines_; }
    int LinesCount() const { return static_cast<int>(lines_.size()); }

    void SelectAllLines(bool burn);
    Q_INVOKABLE void SelectFirstLine(bool burn);
    void LineButton_Click(LineBehavior& line);
    void SetControlActivity(bool activity);

private:
    void onStart() override;

    void createAllLines(const std::vector<RefList<RayCaster>>& window);
    void showSelection(int count, bool burn);

    RefList<LineBehavior> lines_;
};
