#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scene/single_instance.h"
#include "slots/tween/simple_tween.h"

/// The sounds of a slot scene. It follows the app's "sound" and "music" settings, and plays every short
/// effect as the app's click. A clip is named by its path in the data folder.
class SoundMaster : public Component, public SingleInstance<SoundMaster> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, music, {})
    SCENE_VALUE(int, audioSourcesMaxCount, 10)
    SCENE_VALUE(bool, saveSettings, true)
    SCENE_VALUE(QString, saveNameSound, "orbel_soundon")
    SCENE_VALUE(QString, saveNameMusic, "orbel_musicon")
    SCENE_VALUE(QString, saveNameVolume, "orbel_volume")
    SCENE_VALUE(QString, saveNameVolumeMusic, "orbel_volume_music")
    SCENE_VALUE(double, musicVolumeMult, 0.1)
    SCENE_VALUE(bool, useMusicVolumeControl, false)

public:
    /// The app's click, when the app has an audio service.
    static void click();

    // These four are the click, at once; they use none of their arguments.
    void PlayClip(double /*delay*/, const QString& /*clip*/) { click(); }
    void SoundPlayClick(double /*delay*/, const Callback& = {}) { click(); }
    void SoundPlayOpenWindow(double /*delay*/, const Callback& = {}) { click(); }
    void SoundPlayCloseWindow(double /*delay*/, const Callback& = {}) { click(); }

    // These play the clip itself. The mix is flat, so a position changes nothing.
    void PlayClip(double delay, bool loop, const QString& clip);
    void PlayClip(double delay, const QString& clip, Callback callback);
    void SoundPlayClipAtPos(double delay, const QString& clip, QPointF position, Callback callback);

    void PlayCurrentMusic();
    void SetMusicAndPlay(const QString& clip);
    void StopMusic();
    void ForceStopMusic();
    void StopAllClip(bool stopMusic);
    void StopClips(const QString& clip);
    void ApplyVolume();

    // The app's settings rule, so these change nothing.
    void SetSound(bool) {}
    void SetMusic(bool) {}
    void SetVolume(double) {}
    void SetVolumeMusic(double) {}

    /// The names of the clips that are sounding, the music included.
    QStringList playing() const;

    bool SoundOn = true;
    bool MusicOn = true;
    double Volume = 1;
    double VolumeMusic = 1;
    Event<double> ChangeVolumeEvent, ChangeVolumeMusicEvent;
    Event<bool> VolumeOnEvent, VolumeMusicOnEvent, ChangeSoundOnEvent, ChangeMusicOnEvent;

private:
    void onCreate() override { claimInstance(); }
    void onStart() override;
    void onDestroy() override;

    void loadSettings();
    double musicVolume() const { return (useMusicVolumeControl ? VolumeMusic : Volume) * musicVolumeMult; }
    void fadeMusic(double from, double to, Callback done = {});
    Task playEffect(Seconds delay, bool loop, QString clip, Callback callback);

    AudioSource musicSource;
    QString currentMusic;
    std::list<AudioSource> tempAudioSources;
    qint64 musicVolumeTween = -1;
    bool silencedAppMusic_ = false;
};
