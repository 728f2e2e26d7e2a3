/*
 * Fills the pay-table window from the running machine and pages through its tabs. A refresh builds
 * the symbol rows and the small line pictures, then brings the tab index into range and shows that
 * tab alone. The symbol rows use the table as written, so wild variants do not appear as rows of
 * their own.
 */
#include "slots/pays/pay_table_controller.h"

#include "engine/scene/world.h"
#include "slots/machine/slot_controller.h"

void PayTableController::RefreshWindow() {
    if (paytableSymbPrefab)
        CreatePaytableSymbs();
    if (createPayLinesAuto)
        createPayLines();
    // With no tabs the upper bound is -1, and the outer `max` brings the index back to 0.
    setCurrTabIndex(std::max(0, std::min<int>(currTabIndex(), std::ssize(tabs) - 1)));
    turnBy(0);
}

void PayTableController::turnBy(int step) {
    const int count = static_cast<int>(tabs.size());
    if (count == 0)
        return;
    // Adding `count` keeps the remainder from going negative: from tab 0 of 3, a step of -1 gives
    // 2.
    setCurrTabIndex((currTabIndex() + step + count) % count);
    for (int i = 0; i < count; ++i) {
        if (tabs[i])
            tabs[i]->setActive(i == currTabIndex());
    }
}

void PayTableController::CreatePaytableSymbs() {
    const SlotController& machine = *SlotController::CurrentSlot;
    const PayTable table = machine.writtenPayTable();
    for (int id = static_cast<int>(machine.slotIcons.size()) - 1; id >= 0; --id) {
        QStringList counts;
        QStringList pays;
        for (const PayLine& entry : table.payLines) {
            // An entry is listed under the symbol on its first reel; one that starts with `any` is
            // not listed.
            if (entry.line.front() == id) {
                // Both lists are prepended together, so their rows stay paired, in reverse table
                // order. An entry 5, 5, 5, -1, -1 reads "3 ×".
                counts.prepend(QString::number(std::ranges::count(entry.line, id)) + " ×");
                pays.prepend(QString::number(entry.pay));
            }
        }
        if (!pays.isEmpty())
            instantiate(*paytableSymbPrefab, *symbolsGridParent,
                        {{"sprite", machine.slotIcons[id]->iconSprite},
                         {"counts", counts.join('\n')},
                         {"pays", pays.join('\n')}});
    }
}

void PayTableController::createPayLines() {
    const SlotController& machine = *SlotController::CurrentSlot;
    int rowCount = 0;
    for (const Ref<SlotGroupBehavior>& reel : machine.reels())
        rowCount = std::max<int>(rowCount, std::ssize(reel->RayCasters()));

    for (const Ref<LineBehavior>& line : machine.winController->linesController->Lines()) {
        QVariantList cells;
        for (int row = 0; row < rowCount; ++row) {
            // One cell per reel in each row. Rows 0, 1, 2 in a window three high colour cells 0, 4
            // and 8 of nine.
            for (const int crossed : line->rows)
                cells << (crossed == row ? line->lineInfoColor : line->lineInfoBGColor);
        }
        instantiate(*payLineHelperPrefab, *payLinesGridParent,
                    {{"number", line->number}, {"reels", line->rows.size()}, {"cells", cells}});
    }
}
