/*
 * Decodes an embedded sound with libsndfile, which reads through callbacks over a `QFile`, and
 * hands the samples to OpenAL as 16-bit PCM. The length comes from the sound's header and is set
 * even without an audio device; the samples are decoded only when there is one.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_device.h"
#include "engine/core/failure.h"

#include <QFile>

#include <AL/al.h>
#include <sndfile.h>

namespace {

QFile& fileOf(void* user) {
    return *static_cast<QFile*>(user);
}

// libsndfile cannot open an embedded file by its name.
SF_VIRTUAL_IO fileAccess = {
    .get_filelen = [](void* user) -> sf_count_t { return fileOf(user).size(); },
    .seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
        QFile& file = fileOf(user);
        const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.pos() : file.size();
        // Keeps the position inside the file: in one of 1000 bytes, -10 from the end gives 990,
        // and +10 gives 1000.
        file.seek(std::clamp<qint64>(origin + offset, 0, file.size()));
        return file.pos();
    },
    .read = [](void* data, sf_count_t count, void* user) -> sf_count_t {
        return fileOf(user).read(static_cast<char*>(data), count);
    },
    .write = nullptr,
    .tell = [](void* user) -> sf_count_t { return fileOf(user).pos(); },
};

} // namespace

AudioClip::AudioClip(const QString& path) : name_(path.section('/', -1)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(path + ": " + file.errorString());

    SF_INFO info{};
    // Declared after `file`, so it is closed first, while the file its callbacks use still exists.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(
        sf_open_virtual(&fileAccess, SFM_READ, &info, &file), &sf_close);
    if (!sound || info.channels > 2)
        throw Failure(path + ": not a mono or stereo sound");
    length_ = Seconds(static_cast<double>(info.frames) / info.samplerate);

    if (!AudioDevice::instance().isAvailable())
        return;
    std::vector<short> samples(info.frames * info.channels);
    // Fewer frames may be decoded than the header announces, and the rest is cut off: 900 stereo
    // frames read out of 1000 leave 1800 samples.
    samples.resize(sf_readf_short(sound.get(), samples.data(), info.frames) * info.channels);
    alGenBuffers(1, &buffer_);
    alBufferData(buffer_, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), info.samplerate);
}

AudioClip::~AudioClip() {
    // Stays 0 when the clip was loaded without an audio device.
    if (buffer_)
        alDeleteBuffers(1, &buffer_);
}
