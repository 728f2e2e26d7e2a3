/*
 * Ties the settings panel to the shared AudioManager. A toggle's change goes straight to
 * switchMusic or switchSound, and enabling the panel sets both toggles from the store. The legal
 * buttons open their pages through Device.
 */
#include "foundation/audio/setting_manager.h"

#include "engine/device/device.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/config/configuration.h"
#include "foundation/ui/common_util.h"

void SettingManager::onCreate() {
    AudioManager& audio = AudioManager::_instance();
    connect(musicToggle, &Toggle::toggled, &audio, &AudioManager::switchMusic);
    connect(soundToggle, &Toggle::toggled, &audio, &AudioManager::switchSound);

    // Drops the null entries first, because the loop below calls through each one.
    AssignALLButtons();
    for (const Ref<Button>& button : AllHomeScreenButtons) {
        button->onTap(this, [] {
            CommonUtil::CheckLog("Check Listern");
            AudioManager::_instance().ButtonClick();
        });
    }
    PrivacyButton->onTap(this, [this] { OnClickPrivacyAndPolicy(); });
    TurmsConditionButton->onTap(this, [this] { OpenTermsCondition(); });
}

void SettingManager::onEnable() {
    // Has to come before the toggles are read, or a first run would show both as off.
    AudioManager::storeMissingSettings();
    musicToggle->setIsOn(Configuration::isMusicOn());
    soundToggle->setIsOn(Configuration::isSoundOn());
    Log::info("Music Prefs == " + Configuration::GetMusic() +
              "   || Sound Prefs == " + Configuration::GetSound());
    // Called directly, so the music follows the setting even if setIsOn signals no change. It also
    // flushes any defaults stored above.
    AudioManager::_instance().switchMusic(musicToggle->isOn());
}

void SettingManager::OnClickPrivacyAndPolicy() {
    openwebview(Configuration::PrivacyAndpolicy());
}

void SettingManager::OpenTermsCondition() {
    openwebview(Configuration::TermsAndCondititon());
}

void SettingManager::openwebview(const QString& url) {
    Device::instance().openUrl(url);
}
