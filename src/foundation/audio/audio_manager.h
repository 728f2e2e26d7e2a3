/*
 * Offers the screens one shared audio component. Each named play method hands its file name to
 * PlayEffect, so the sound setting is checked in one place. The music has a source to itself,
 * while the effects share a pool. Both load through files_, which screens with sources of their
 * own can borrow, so that a clip is cached once for them all.
 */
#pragma once

#include "engine/scene/single_instance.h"
#include "foundation/audio/audio_util.h"

#include <deque>

/// Plays the looping music and the named effects, each only while its setting is "on".
class AudioManager : public Component, private SingleInstance<AudioManager> {
    Q_OBJECT
    QML_ELEMENT
    friend class SingleInstance<AudioManager>;

public:
    // A folder inside the data folder. The file names below are joined to it with a slash, so
    // "win.mp3" is loaded as "Audio/win.mp3" under dataFolder.
    SCENE_VALUE(QString, audioFolderPath, "Audio")
    SCENE_VALUE(QString, button_click_source, "button-click.wav")
    SCENE_VALUE(QString, win_source, "win.mp3")
    SCENE_VALUE(QString, lose_source, "lost.mp3")
    SCENE_VALUE(QString, place_bet_source, "place-bet.mp3")
    SCENE_VALUE(QString, stop_bet_source, "stop-bet.mp3")
    SCENE_VALUE(QString, highlight_win_source, "highlight-win.wav")
    SCENE_VALUE(QString, card_flip_source, "card-flip.mp3")
    SCENE_VALUE(QString, coin_drop_source, "coin-drop-sound.mp3")
    SCENE_VALUE(QString, coin_multiple_source, "coin-distribute.mp3")
    SCENE_VALUE_AS(QString, Dragon_Highlight_sourc, dragon_highlight_source, "dragon-shout.mp3")
    SCENE_VALUE_AS(QString, Tiger_Highlight_source, tiger_highlight_source, "tiger-attack.mp3")
    SCENE_VALUE(QString, roullteWheel, "WheelStartRoulette.wav")
    SCENE_VALUE(QString, clockSoundRoulette, "ClockRoulette.wav")
    SCENE_VALUE(QString, coinSelectRoulette, "SelectCounRoulette.wav")
    SCENE_VALUE(QString, roulleteWin, "WinRoulette.wav")
    SCENE_VALUE(QString, roulleteLoss, "LossRoulette.wav")
    SCENE_VALUE_AS(QString, Coin_chip, coin_chip, "chip.wav")
    SCENE_VALUE_AS(QString, Wheel_rotate, wheel_rotate, "wheel_sound.wav")

    static AudioManager& _instance() { return Instance(); }
    using SingleInstance::hasInstance;

    void PlayBackgroundAudio();
    // Leaves the stored setting alone, so a later PlayBackgroundAudio can start the music again.
    // Use switchMusic(false) to keep it off.
    void StopBackgroundAudio() { AudioUtil::StopAudio(bgAudioSource); }
    void SetBackgroundVolume(double volume) { AudioUtil::SetVolume(bgAudioSource, volume); }

    void PlayEffect(const QString& effectName);
    void StopEffect();
    // Stops the effects only; the music plays on.
    static void StopAudio() { _instance().StopEffect(); }
    // Stops one source at most: the first in the list that is sounding this clip. A second copy of
    // the same clip goes on.
    void StopSoundByClipName(const QString& clipName);
    void SetEffectVolume(double volume);

    void ButtonClick();
    void PlayWinSound() { PlayEffect(win_source); }
    void PlayLoseSound() { PlayEffect(lose_source); }
    void PlayPlaceBetSound() { PlayEffect(place_bet_source); }
    void PlayStopBetSound() { PlayEffect(stop_bet_source); }
    void PlayHighlightWinSound() { PlayEffect(highlight_win_source); }
    void PlayCardFlipSound() { PlayEffect(card_flip_source); }
    void PlayCoinDrop() { PlayEffect(coin_drop_source); }
    void PlayMultipleCoinDrop() { PlayEffect(coin_multiple_source); }
    void PlayDragonHightligtWin() { PlayEffect(Dragon_Highlight_sourc); }
    void PlayTigerHighlightWin() { PlayEffect(Tiger_Highlight_source); }
    void PlayRouletteWheelSound() { PlayEffect(roullteWheel); }
    void PlayRouletteClockSound() { PlayEffect(clockSoundRoulette); }
    void PlayRouletteCoinSound() { PlayEffect(coinSelectRoulette); }
    void PlayRouletteWinSound() { PlayEffect(roulleteWin); }
    void PlayRouletteLossSound() { PlayEffect(roulleteLoss); }
    void PlayZestChip() { PlayEffect(Coin_chip); }
    void PlayWheelRotate() { PlayEffect(Wheel_rotate); }

    // What every screen's music and sound toggles do: store the choice and act on it.
    void switchMusic(bool isOn);
    // Turning the sound off also cuts the effects under way. Turning it on starts nothing.
    void switchSound(bool isOn);
    /// Stores "on" for each of the two settings that has never been set.
    static void storeMissingSettings();

    /// The run's one clip cache, for screens that have sources of their own.
    AudioUtil& files() { return files_; }
    /// The names of the clips that are sounding, the music included.
    QStringList playing() const;

private:
    void onCreate() override { claimInstance(); }
    // Fills in the missing settings. Until that is done, an absent music setting reads as off and
    // PlayBackgroundAudio does nothing.
    void onEnable() override;
    void onStart() override { PlayBackgroundAudio(); }

    AudioUtil files_;
    // Kept out of the pool, so that StopEffect and SetEffectVolume do not reach the music.
    AudioSource bgAudioSource;
    // Grows when an effect finds no idle source, and never shrinks. It is a deque because
    // emplace_back leaves the addresses of the existing elements valid, and
    // m_allSoundPlayAudioSource points at them; a vector would move them as it grew.
    std::deque<AudioSource> effectAudioSources;
    // Borrowed pointers into the pool, the latest request last. A source that has finished stays
    // listed until it is reused, which moves it to the end, or until StopEffect clears the list.
    std::vector<AudioSource*> m_allSoundPlayAudioSource;
};
