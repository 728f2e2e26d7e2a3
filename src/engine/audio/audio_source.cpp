/*
 * Plays a clip through one OpenAL source, made at the first `play` that finds a device and kept
 * until destruction. `play` notes the frame time before it turns to OpenAL, so `isPlaying` answers
 * alike with and without sound.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/time/frame_clock.h"

#include <AL/al.h>

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    if (source_)
        alDeleteSources(1, &source_);
}

void AudioSource::setClip(AudioClipPtr clip) {
    if (clip == clip_)
        return;
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (source_)
        alSourcei(source_, AL_LOOPING, loop);
}

void AudioSource::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (source_)
        alSourcef(source_, AL_GAIN, static_cast<float>(volume_));
}

void AudioSource::play() {
    stop();
    if (!clip_)
        return;
    startTime_ = FrameClock::instance().now();

    if (!source_ && AudioDevice::instance().isAvailable())
        alGenSources(1, &source_);
    if (!source_)
        return;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip_->buffer_));
    // Both setters only store their value while there is no source, so it is applied here.
    setLoop(loop_);
    setVolume(volume_);
    alSourcePlay(source_);
}

void AudioSource::stop() {
    startTime_.reset();
    if (source_) {
        alSourceStop(source_);
        // OpenAL refuses to delete a buffer that is still attached to a source, so the clip's
        // buffer is let go here.
        alSourcei(source_, AL_BUFFER, 0);
    }
}

bool AudioSource::isPlaying() const {
    // A start time implies a clip, as `play` sets it only with one and `setClip` clears it. A
    // 2-second clip started at 10 plays until 12, a looping one until stopped.
    return startTime_ && (loop_ || FrameClock::instance().now() - *startTime_ < clip_->length());
}
