#pragma once

#include "slots/pays/lines_controller.h"
#include "slots/pays/win_rules.h"

namespace LineShow {
Q_NAMESPACE
QML_ELEMENT

/// Whether the winning lines are drawn all at once, one by one, or not at all.
enum class WinLineFlashing { All, Sequenced, None };
Q_ENUM_NS(WinLineFlashing)

} // namespace LineShow

using LineShow::WinLineFlashing;

/// Judges the tiles that rest in the window, and shows what they have won.
class WinController : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Which kind of effect the winning tiles get.
    SCENE_VALUE(QString, winTag, "spritescale")
    SCENE_VALUE(double, lineWinShowTime, 5)

public:
    /// Each is called when its part of the first pass has been shown.
    struct ShowCallBacks {
        std::function<void(const WinData&)> lineWin{};
        std::function<void(const WinData&)> scatterWin{};
        Callback jackPotWin{};
        Callback complete{};
    };

    SCENE_REF(LinesController, linesController)

    void InitCalc(WinRules rules, RefList<SlotGroupBehavior> reels, QQmlComponent* particles);

    void SearchWinSymbols();
    bool HasAnyWinn(bool& lineWin, bool& hasScatterWin, JackPotType& jackPotType);
    bool HasScatterWin() const { return scatterWin.has_value(); }
    JackPotType GetJackPotWin();
    void ResetLineWinning();

    int GetWinCoins() const { return totals().pay; }
    int GetWinSpins() const { return totals().freeSpins; }
    int GetPayMultiplier() const { return totals().payMult; }
    int GetFreeSpinsMultiplier() const { return totals().freeSpinsMult; }
    int GetWinLinesCount() const { return totals().winningLines; }

    void StartLineEvents();
    void StartScatterEvent();

    void WinEffectsShow(bool flashingLines, bool showParticles);
    /// Shows every win once with the callbacks, then again and again until `WinShowCancel`.
    void WinSymbolShow(WinLineFlashing mode, ShowCallBacks callBacks);
    void WinShowCancel();
    void HideAllLines();
    void ShowSelectedLines(bool flashing);

private:
    SpinTotals totals() const;
    RefList<LineBehavior> winningLines() const;
    RefList<SlotSymbol> tilesShowing(int id) const;
    /// The tiles of the scatter win and of the jackpot.
    RefList<SlotSymbol> windowWinTiles() const;

    void WinSymbolShowOnce(const ShowCallBacks& callBacks);
    TweenStep lineStep(Ref<LineBehavior> line, const ShowCallBacks& callBacks);
    TweenStep groupStep(RefList<SlotSymbol> tiles, Callback shown);
    void restoreTiles();

    WinRules rules_;
    RefList<SlotGroupBehavior> slotGroupsBeh;
    std::optional<WinData> scatterWin;
    RefList<SlotSymbol> jackPotWinSymbols;

    Ref<QQmlComponent> particlesPrefab;
    WinLineFlashing winLineFlashing = WinLineFlashing::Sequenced;
    TweenSeq contTS;
    TweenSeq onceTS;
};
