/*
 * Plays the music and the short clips of a slot scene. Music has one looping source, whose fades
 * share one tween id, while each clip gets its own source in `tempAudioSources` for as long as its
 * playEffect task needs it. The app's settings are checked before anything starts, and the
 * master's own switches and volumes apply on top of them.
 */
#include "slots/sound/sound_master.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/config/configuration.h"

#include <QScopeGuard>

namespace {

constexpr double musicFadeTime = 1;

// Gives null for an empty name or when there is no audio service. Callers hand the result to a
// source or compare it without checking.
AudioClipPtr load(const QString& clip) {
    return clip.isEmpty() || !AudioManager::hasInstance() ? nullptr
                                                          : AudioManager::_instance().files().loadClip(clip);
}

} // namespace

void SoundMaster::click() {
    if (AudioManager::hasInstance())
        AudioManager::_instance().ButtonClick();
}

void SoundMaster::onStart() {
    // Settings come first, because the volume and the decision to play music both depend on them.
    if (saveSettings)
        loadSettings();
    musicSource.setLoop(true);
    ApplyVolume();
    SetMusicAndPlay(music);
}

void SoundMaster::onDestroy() {
    // The flag is set when a tune here first silences the app's music, so a scene that never did
    // so does not start it.
    if (silencedAppMusic_ && AudioManager::hasInstance())
        AudioManager::_instance().PlayBackgroundAudio();
}

void SoundMaster::loadSettings() {
    SoundOn = store().whole(saveNameSound, 1) > 0;
    MusicOn = store().whole(saveNameMusic, 1) > 0;
    Volume = store().real(saveNameVolume, 1);
    if (useMusicVolumeControl)
        VolumeMusic = store().real(saveNameVolumeMusic, 1);
    // Raised once all the fields are set, so a handler that reads the master sees the complete new
    // state.
    ChangeSoundOnEvent.raise(SoundOn);
    ChangeMusicOnEvent.raise(MusicOn);
    ChangeVolumeEvent.raise(Volume);
    ChangeVolumeMusicEvent.raise(VolumeMusic);
    VolumeOnEvent.raise(Volume > 0);
    VolumeMusicOnEvent.raise(VolumeMusic > 0);
}

void SoundMaster::ApplyVolume() {
    if (!Configuration::isSoundOn())
        return;
    musicSource.setVolume(musicVolume());
    for (AudioSource& source : tempAudioSources)
        source.setVolume(Volume);
}

void SoundMaster::SetMusicAndPlay(const QString& clip) {
    currentMusic = clip;
    PlayCurrentMusic();
}

void SoundMaster::PlayCurrentMusic() {
    // A fade-out left running would stop the source on completion, and with it the tune started
    // below.
    SimpleTween::Cancel(musicVolumeTween, false);
    if (!MusicOn || !Configuration::isMusicOn())
        return StopMusic();
    // A silent source starts from 0 and fades in, by default from 0 to 1 * 0.1 = 0.1 within a
    // second. One that is already playing keeps its volume when the tune changes.
    if (!musicSource.isPlaying())
        musicSource.setVolume(0);
    musicSource.setClip(load(currentMusic));
    AudioUtil::StartAudio(musicSource);
    // Or two tunes would play at once.
    if (musicSource.isPlaying() && !std::exchange(silencedAppMusic_, true))
        AudioManager::_instance().StopBackgroundAudio();
    if (musicSource.volume() != musicVolume())
        fadeMusic(musicSource.volume(), musicVolume());
}

void SoundMaster::StopMusic() {
    // The source stops only when the fade completes, so it still counts as playing until then.
    if (musicSource.isPlaying())
        fadeMusic(Volume * musicVolumeMult, 0, [this] { musicSource.stop(); });
}

void SoundMaster::ForceStopMusic() {
    SimpleTween::Cancel(musicVolumeTween, false);
    musicSource.stop();
    musicSource.setVolume(0);
}

void SoundMaster::fadeMusic(double from, double to, Callback done) {
    SimpleTween::Cancel(musicVolumeTween, false);
    musicVolumeTween = SimpleTween::Value(this, from, to, musicFadeTime)
                           .SetOnUpdate([this](double volume) { musicSource.setVolume(volume); })
                           .AddCompleteCallBack(std::move(done))
                           .ID();
}

void SoundMaster::PlayClip(double delay, bool loop, const QString& clip) {
    startSequence(playEffect(Seconds(delay), loop, clip, {}));
}

void SoundMaster::PlayClip(double delay, const QString& clip, Callback callback) {
    startSequence(playEffect(Seconds(delay), false, clip, std::move(callback)));
}

void SoundMaster::SoundPlayClipAtPos(double delay, const QString& clip, QPointF, Callback callback) {
    PlayClip(delay, clip, std::move(callback));
}

// A coroutine, so the clip name and the callback are taken by value: references could dangle once
// it is suspended.
Task SoundMaster::playEffect(Seconds delay, bool loop, QString clip, Callback callback) {
    // This return skips the callback. When SoundOn is false or the limit is reached, only the clip
    // is skipped and the callback still runs.
    if (!Configuration::isSoundOn())
        co_return;
    if (SoundOn && std::ssize(tempAudioSources) < audioSourcesMaxCount) {
        // Taken before the delay, so a waiting clip already counts towards the limit. List
        // iterators stay valid while other tasks add or erase their sources.
        const auto source = tempAudioSources.emplace(tempAudioSources.end());
        // Also frees the source if the task is destroyed while suspended. In a normal run it acts
        // before the callback, which finds the place free again.
        const auto release = qScopeGuard([&] { tempAudioSources.erase(source); });
        source->setVolume(Volume);
        source->setLoop(loop);
        if (delay > Seconds::zero())
            co_await wait(delay);
        source->setClip(load(clip));
        source->play();
        while (source->isPlaying())
            co_await nextFrame();
    }
    if (callback)
        callback();
}

void SoundMaster::StopAllClip(bool stopMusic) {
    if (stopMusic)
        StopMusic();
    // Stopping does not erase anything here; each task sees that its source has stopped and
    // removes it.
    for (AudioSource& source : tempAudioSources)
        source.stop();
}

void SoundMaster::StopClips(const QString& clip) {
    // Matching compares clip handles, not names, so it relies on loadClip giving equal handles for
    // the same path.
    const AudioClipPtr wanted = load(clip);
    for (AudioSource& source : tempAudioSources) {
        if (source.clip() == wanted)
            source.stop();
    }
}

QStringList SoundMaster::playing() const {
    QStringList names;
    if (musicSource.isPlaying())
        names << musicSource.clip()->name();
    for (const AudioSource& source : tempAudioSources) {
        // Also keeps clip() from being read on a source that is still waiting out its delay and
        // has no clip yet.
        if (source.isPlaying())
            names << source.clip()->name();
    }
    return names;
}
