#pragma once

#include "engine/ui/label.h"
#include "slots/show/coin_proc_anim.h"
#include "slots/text/color_flasher.h"

/// The jackpot board. A board with a plaque for each jackpot binds its title and amount to `wonIndex`.
class JackPotController : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The jackpot that was shown last: 0 mini, 1 maxi, 2 mega.
    OBSERVABLE(int, wonIndex, setWonIndex, 0)

public:
    SCENE_REF(Label, jackPotTitle)
    SCENE_REF(Label, jackPotAmount)
    SCENE_LIST(CoinProcAnim, coinsFountains)
    /// Lit during a jackpot show.
    SCENE_LIST(Node, winRenderers)
};

/// The show of a won jackpot, for as long as its node lies under the board.
class JackPotWin : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Stands in for the board's amount, and flashes.
    SCENE_REF(Label, jackPotAmountTemp)

public:
    void Flashing(bool flashing);
    Task FountainC();

private:
    void onStart() override;
    void onDisable() override;

    void takeOverBoard(bool taken);

    Ref<JackPotController> jpController;
    Ref<Label> jackPotAmount;
    std::optional<ColorFlasher> flasher_;
};
