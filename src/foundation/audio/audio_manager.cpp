/*
 * Keeps one looping music source and a pool of effect sources, and gates the start of both on the
 * stored settings. An effect request takes an idle source from the pool or adds one, loads the
 * clip through files_ and lists the source in m_allSoundPlayAudioSource, which the stop methods
 * work from. The switch methods write the setting first and act second, because
 * PlayBackgroundAudio reads it back from the store.
 */
#include "foundation/audio/audio_manager.h"

#include "foundation/config/configuration.h"
#include "foundation/ui/common_util.h"

namespace {

void storeSwitch(const QString& key, const QString& title, bool isOn) {
    Log::info(title + (isOn ? ": True" : ": False"));
    store().setText(key, isOn ? Key::switchedOn : QString(""));
    store().flush();
}

} // namespace

void AudioManager::onEnable() {
    storeMissingSettings();
    store().flush();
}

void AudioManager::storeMissingSettings() {
    for (const QString& key : {Key::music, Key::sound}) {
        // Tests for the key and not for its text: a setting that was switched off has a key too,
        // and must stay off.
        if (!store().has(key))
            store().setText(key, Key::switchedOn);
    }
}

void AudioManager::PlayBackgroundAudio() {
    if (Configuration::isMusicOn())
        files_.LoadAndPlayAudio(audioFolderPath + "/background.mp3", bgAudioSource, true, true);
}

void AudioManager::PlayEffect(const QString& effectName) {
    if (!Configuration::isSoundOn()) {
        CommonUtil::CheckLog("Sound is off");
        return;
    }
    // Finds the first source whose isPlaying() is false. With two sources and both sounding, a
    // third is added, so effects overlap instead of cutting each other off.
    const auto idle = std::ranges::find(effectAudioSources, false, &AudioSource::isPlaying);
    AudioSource& source = idle == effectAudioSources.end() ? effectAudioSources.emplace_back() : *idle;
    files_.LoadAndPlayAudio(audioFolderPath + '/' + effectName, source, false, true);

    // Listed once however often it is reused, or an hour at a table would list it thousands of times.
    std::erase(m_allSoundPlayAudioSource, &source);
    m_allSoundPlayAudioSource.push_back(&source);
}

void AudioManager::ButtonClick() {
    CommonUtil::CheckLog("Button::" + button_click_source);
    PlayEffect(button_click_source);
}

void AudioManager::StopEffect() {
    // The list is emptied as it is taken. The sources themselves stay in the pool for reuse.
    for (AudioSource* source : std::exchange(m_allSoundPlayAudioSource, {}))
        AudioUtil::StopAudio(*source);
}

void AudioManager::StopSoundByClipName(const QString& clipName) {
    // An idle source keeps its last clip, and must not stand in for the one that is sounding.
    const auto source = std::ranges::find_if(m_allSoundPlayAudioSource, [&](const AudioSource* candidate) {
        // The order matters: a new source whose file did not load is listed too, and isPlaying()
        // keeps its clip() from being read.
        return candidate->isPlaying() && candidate->clip()->name() == clipName;
    });
    if (source == m_allSoundPlayAudioSource.end())
        return;
    AudioUtil::StopAudio(**source);
    Log::info("AudioSource: STOPED" + clipName);
}

void AudioManager::SetEffectVolume(double volume) {
    for (AudioSource& source : effectAudioSources)
        AudioUtil::SetVolume(source, volume);
}

void AudioManager::switchMusic(bool isOn) {
    // Stored before the music starts, or PlayBackgroundAudio would still see the old "off" and
    // stay silent.
    storeSwitch(Key::music, "Music", isOn);
    if (isOn)
        PlayBackgroundAudio();
    else
        StopBackgroundAudio();
}

void AudioManager::switchSound(bool isOn) {
    storeSwitch(Key::sound, "Sound", isOn);
    if (!isOn)
        StopEffect();
}

QStringList AudioManager::playing() const {
    QStringList names;
    const auto note = [&names](const AudioSource& source) {
        if (source.isPlaying())
            names << source.clip()->name();
    };
    note(bgAudioSource);
    std::ranges::for_each(effectAudioSources, note);
    return names;
}
