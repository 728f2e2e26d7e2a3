#pragma once

#include "engine/time/seconds.h"

#include <QString>

#include <memory>

/// The folder of the read-only files that are shipped with the app.
inline const QString dataFolder = QStringLiteral(":/data");

/// A sound held in memory.
class AudioClip {
public:
    /// Decodes a wav or mp3 file. Fails when it cannot be read.
    explicit AudioClip(const QString& path);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The file's name, without its folder.
    const QString& name() const { return name_; }
    Seconds length() const { return length_; }

private:
    friend class AudioSource;

    QString name_;
    Seconds length_{};
    unsigned buffer_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
