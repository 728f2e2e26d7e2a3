#pragma once

#include "engine/audio/audio_source.h"

#include <QHash>

/// Loads each sound file once per run, and starts and stops sources.
class AudioUtil {
public:
    /// The clip of a file in the data folder. A file that does not load logs an error and gives none.
    AudioClipPtr loadClip(const QString& fileName);

    /// Leaves the source as it was when the file does not load.
    void LoadAndPlayAudio(const QString& fileName, AudioSource& audioSource, bool loop, bool playSound);

    static void StartAudio(AudioSource& audioSource);
    static void StopAudio(AudioSource& audioSource) { audioSource.stop(); }
    static void SetVolume(AudioSource& audioSource, double volume) { audioSource.setVolume(volume); }
    static void AssignAudioClip(AudioSource& audioSource, AudioClipPtr clip) {
        audioSource.setClip(std::move(clip));
    }

private:
    QHash<QString, AudioClipPtr> audioClipCache;
};
