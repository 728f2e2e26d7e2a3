/*
 * Shows the stored audio settings on the toggles, then connects their taps. The handlers hold
 * references, so both toggles must outlive them.
 */
#include "tables/common/sound_toggles.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/config/configuration.h"

void bindSoundToggles(QObject* owner, Toggle& music, Toggle& sound) {
    music.setIsOn(Configuration::isMusicOn());
    sound.setIsOn(Configuration::isSoundOn());
    music.onTap(owner, [&music] { AudioManager::_instance().switchMusic(music.isOn()); });
    sound.onTap(owner, [&sound] { AudioManager::_instance().switchSound(sound.isOn()); });
}
