#pragma once

#include "engine/audio/audio_clip.h"

#include <optional>

/// Plays one clip at a time. Whether it is still playing is judged by the frame clock.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const AudioClipPtr& clip() const { return clip_; }
    /// Another clip than the present one stops the source.
    void setClip(AudioClipPtr clip);
    void setLoop(bool loop);
    double volume() const { return volume_; }
    void setVolume(double volume);

    /// Plays from the beginning.
    void play();
    void stop();
    bool isPlaying() const;

private:
    AudioClipPtr clip_;
    bool loop_ = false;
    double volume_ = 1;
    std::optional<Seconds> startTime_;
    unsigned source_ = 0;
};
