/*
 * Turns a file name into a clip, cached under its full path, and puts that clip on a source the
 * caller owns.
 */
#include "foundation/audio/audio_util.h"

#include "engine/core/failure.h"

AudioClipPtr AudioUtil::loadClip(const QString& fileName) {
    const QString path = dataFolder + '/' + fileName;
    try {
        if (!audioClipCache.contains(path))
            audioClipCache.insert(path, std::make_shared<AudioClip>(path));
    } catch (const Failure& failure) {
        Log::error(QStringLiteral("Error loading audio file: ") + failure.what());
    }
    // A load that throws inserts nothing, so this gives a null pointer, and the next request tries
    // the file again.
    return audioClipCache.value(path);
}

void AudioUtil::LoadAndPlayAudio(const QString& fileName, AudioSource& audioSource, bool loop,
                                 bool playSound) {
    const AudioClipPtr clip = loadClip(fileName);
    if (!clip)
        return;
    AssignAudioClip(audioSource, clip);
    audioSource.setLoop(loop);
    if (playSound)
        StartAudio(audioSource);
}

void AudioUtil::StartAudio(AudioSource& audioSource) {
    // A source that is already sounding is not started a second time.
    if (!audioSource.isPlaying())
        audioSource.play();
}
