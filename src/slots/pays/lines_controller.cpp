/*
 * Builds or collects the pay lines, sorts them by number, and keeps their selection in step with
 * the controls. Clicks and the select methods do not touch the lines: they set a count on the
 * controls, whose change event comes back to `showSelection`. That is why the listeners are added
 * first at start and the opening selection is made last, when the lines are prepared.
 */
#include "slots/pays/lines_controller.h"

#include "engine/scene/world.h"

void LinesController::onStart() {
    controls->ChangeSelectedLinesEvent.add(this,
                                           [this](int count, bool burn) { showSelection(count, burn); });
    controls->allLinesWanted.add(this, [this] { SelectAllLines(true); });
    controls->activityChanged.add(this, [this](bool activity) { SetControlActivity(activity); });

    std::vector<RefList<RayCaster>> window;
    for (const Ref<SlotGroupBehavior>& reel : slot->findAll<SlotGroupBehavior>())
        window.push_back(reel->RayCasters());
    lines_ = node()->findAll<LineBehavior>();
    if (createAllPossibleLines)
        createAllLines(window);
    // A selection is a count from the front of this list, so the list order must agree with the
    // numbers that `LineButton_Click` turns into counts.
    std::ranges::sort(lines_, {}, [](const Ref<LineBehavior>& line) { return line->number; });

    for (const Ref<LineBehavior>& line : lines_) {
        line->prepare(window, {slotLineRendererPrefab, showWinText ? winTextPrefab : nullptr, burnDelay});
        if (line->LineButton)
            line->LineButton->PointerDownEvent.add(
                this, [this, line](const TouchPadEventArgs&) { LineButton_Click(*line); });
    }
    controls->setLinesCount(LinesCount());
    selectAllLines ? SelectAllLines(burnLinesAtStart) : SelectFirstLine(burnLinesAtStart);
}

void LinesController::createAllLines(const std::vector<RefList<RayCaster>>& window) {
    // Steps of this size round the colour wheel keep neighbouring lines apart.
    constexpr int hueStep = 47;
    destroyAll(lines_);
    int count = 1;
    for (const auto& reel : window)
        count *= static_cast<int>(reel.size());

    // The index is read as a number with one digit per reel, the last reel lowest, each digit's
    // base being that reel's row count. With three reels of three rows, index 5 gives 2, then 1,
    // then 0, and prepending makes the rows 0, 1, 2.
    for (int index = 0; index < count; ++index) {
        auto* line = new LineBehavior(node());
        line->number = index + 1;
        line->setObjectName("Line " + QString::number(line->number));
        // Eight hues from 0 to 329 degrees, after which the colours repeat.
        line->lineInfoColor = QColor::fromHsv(index % 8 * hueStep, 150, 255);
        int rest = index;
        for (auto reel = window.rbegin(); reel != window.rend(); ++reel) {
            const auto [higher, row] = std::div(rest, static_cast<int>(reel->size()));
            line->rows.prepend(row);
            rest = higher;
        }
        lines_.emplace_back(line);
    }
}

void LinesController::showSelection(int count, bool burn) {
    for (int index = 0; const Ref<LineBehavior>& line : lines_) {
        const bool wanted = index++ < count;
        // Lines already in the wanted state are left alone, so they neither burn again nor raise
        // their event. Going from five lines to three deselects just the fourth and fifth.
        if (wanted != line->IsSelected())
            wanted ? line->Select(burn) : line->DeSelect();
    }
}

void LinesController::SelectAllLines(bool burn) {
    // With generated lines, a selection the player already has is kept.
    if (!createAllPossibleLines || !controls->AnyLineSelected())
        controls->SetSelectedLinesCount(LinesCount(), burn);
}

void LinesController::SelectFirstLine(bool burn) {
    guarded([&] { controls->SetSelectedLinesCount(1, burn); });
}

void LinesController::LineButton_Click(LineBehavior& line) {
    if (line.LineButton->interactable())
        controls->SetSelectedLinesCount(line.IsSelected() ? line.number - 1 : line.number, true);
}

void LinesController::SetControlActivity(bool activity) {
    for (const Ref<LineBehavior>& line : lines_) {
        if (line->LineButton)
            line->LineButton->setInteractable(activity);
    }
}
