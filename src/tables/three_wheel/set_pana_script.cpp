/*
 * Lists the numbers of both pana charts, line by line, and gives each line button the double-chart
 * boxes of its line. The links are made when setPanaScript is created. A tap on a line button then
 * taps its boxes one after another, and each goes through its own bet checks.
 */
#include "tables/three_wheel/set_pana_script.h"

#include "engine/ui/button.h"
#include "tables/three_wheel/pana_rules.h"

namespace {

QStringList allLines(QStringList (*numbersOf)(int line)) {
    QStringList numbers;
    for (int line = 0; line < Pana::lineCount; ++line)
        numbers << numbersOf(line);
    return numbers;
}

} // namespace

void TripleLineBetController::onCreate() {
    node()->find<Button>()->onTap(this, [this] { ClickOnLineBetBtn(); });
}

void TripleLineBetController::ClickOnLineBetBtn() {
    for (const auto& box : thisLineBoxControllers)
        box->ClickOnBetBtn();
}

QStringList setPanaScript::singlePanas() {
    return allLines(Pana::singleLine);
}

QStringList setPanaScript::doublePanas() {
    return allLines(Pana::doubleLine);
}

void setPanaScript::onCreate() {
    All_Numbers = node()->findAll<TripleBoxController>();
    std::erase_if(All_Numbers, [](const auto& box) { return box->isSoloBetBtn; });
    thisLineBoxControllers = node()->findAll<TripleLineBetController>();
    SetButton();
}

void setPanaScript::SetButton() {
    for (int line = 0; const auto& button : thisLineBoxControllers) {
        const QStringList numbers = Pana::doubleLine(line++);
        // Emptied first, so that a second call cannot link a box twice and double its bet.
        button->thisLineBoxControllers.clear();
        std::ranges::copy_if(All_Numbers, std::back_inserter(button->thisLineBoxControllers),
                             [&numbers](const auto& box) { return numbers.contains(box->number()); });
    }
}
