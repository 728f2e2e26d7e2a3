#include "lobby/rewards/daily_rewards.h"

#include "foundation/net/api_manager.h"
#include "foundation/ui/common_util.h"
#include "foundation/ui/pop_up_util.h"

Task DailyRewards::showDays() {
    // Each reply would open the pop-up once more, even after the player has closed it.
    const auto turn = listing_.take();
    if (!turn)
        co_return;
    collection_.reset();
    bonus = co_await APIManager::Instance().Post<WelcomBonusRoot>(
        Configuration::APIUrl() + "User/welcome_bonus", signedInForm());
    if (bonus.collected_days <= std::ssize(bonus.welcome_bonus)) {
        for (int i = 0; i < std::ssize(bonus.welcome_bonus); ++i) {
            BonusDay& day = *dailyrewardlist.at(i);
            day.coins->setText(bonus.welcome_bonus[i].coin);
            if (i < bonus.collected_days)
                day.collectedMark->setActive(true);
        }
    }
    // The reply may land while another pop-up is shown, such as the welcome.
    co_await PopUpUtil::turnOf(PopUpUtil::takePlace());
    PopUpUtil::ButtonClick(*dailyrewardpanel);
}

Task DailyRewards::collectToday() {
    const auto turn = collection_.take();
    if (!turn)
        co_return;
    const auto reply = co_await APIManager::Instance().Post<messageprint>(
        Configuration::APIUrl() + "User/collect_welcome_bonus", signedInForm());
    CommonUtil::ShowToast(reply.message);
    startSequence(profile->UpdateWallet());
    PopUpUtil::ButtonCancel(*dailyrewardpanel);
}
