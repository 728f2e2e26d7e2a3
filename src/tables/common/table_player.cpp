/*
 * Fills in the player's name and portrait and announces results by sound and toast. Without a
 * SpriteManager instance the portrait keeps its present picture; `show` does not create one.
 */
#include "tables/common/table_player.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/config/configuration.h"
#include "foundation/session/sprite_manager.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/common_util.h"

void TablePlayer::show(Label& name, Picture& portrait) {
    name.setText(Configuration::GetName());
    if (SpriteManager::hasInstance())
        portrait.setSprite(SpriteManager::Instance().profile_image);
}

void TablePlayer::announceWin(float amount) {
    AudioManager::_instance().PlayWinSound();
    CommonUtil::ShowToast("congratulation!! You Won " + NumberText::shortest(amount));
}

// `amount` is worded as a loss whatever its sign, so callers pass the size of the loss.
void TablePlayer::announceLoss(float amount) {
    AudioManager::_instance().PlayLoseSound();
    CommonUtil::ShowToast("Better Luck Next Time, You Lost " + NumberText::shortest(amount));
}
