/*
 * Passes a tap on a board cell to the table, provided that the table takes bets and the wallet
 * covers the selected coin, and keeps the chip that shows the cell's stake.
 */
#include "tables/roulette/color_holder.h"

#include "foundation/text/number_text.h"
#include "tables/roulette/roulette_2d_manager.h"

namespace {

constexpr double stackScale = 0.7;

} // namespace

void Color_Holder::onCreate() {
    boxBetDetails.boxBetId = NumberText::whole(node()->name());
    node()->find<Button>()->onTap(this, [this] { ClickOnBetBox(); });
}

void Color_Holder::ClickOnBetBox() {
    Roulette2DManager& table = Roulette2DManager::instance();
    if (!table.takesBets())
        return;
    if (Roulette2DManager::CheckInsufficientBalance(Configuration::GetWallet(), table.selectedCoinValue())) {
        table.UpdateBottomMsg("Insufficient Balance");
        return;
    }
    table.ClickOnPlaceBetBox(*this);
}

void Color_Holder::stack(int amount) {
    if (!chipsController)
        chipsController = Roulette2DManager::instance().makeChip(*node(), stackScale);
    chipsController->UpdateChipsDetails(amount);
    boxBetDetails.boxBetAmount = chipsController->amountOnThisChip();
    // The reference is cleared as the chip goes, so the next bet makes a new one. Stacking 50 and
    // then -50 ends here.
    if (boxBetDetails.boxBetAmount == 0)
        std::exchange(chipsController, nullptr)->node()->destroy();
}
