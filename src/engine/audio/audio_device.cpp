#include "engine/audio/audio_device.h"

#include "engine/core/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <utility>

namespace {

constexpr int loopbackRate = 22050;
constexpr ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_MONO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_SHORT_SOFT,
                                     ALC_FREQUENCY,
                                     loopbackRate,
                                     0};

} // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice(Output output) : output_(output), handles_(std::make_unique<Handles>()) {}

AudioDevice::~AudioDevice() {
    if (handles_->context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(handles_->context);
    }
    if (handles_->device)
        alcCloseDevice(handles_->device);
}

bool AudioDevice::isAvailable() {
    if (output_ != Output::None && !std::exchange(triedToOpen_, true))
        open();
    return handles_->context != nullptr;
}

std::vector<qint16> AudioDevice::render(Seconds length) {
    std::vector<qint16> samples(static_cast<std::size_t>(length.count() * loopbackRate));
    if (output_ == Output::Loopback && isAvailable())
        alcRenderSamplesSOFT(handles_->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

void AudioDevice::open() {
    const bool loopback = output_ == Output::Loopback;
    handles_->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (handles_->device)
        handles_->context = alcCreateContext(handles_->device, loopback ? loopbackFormat : nullptr);
    if (handles_->context)
        alcMakeContextCurrent(handles_->context);
    else
        Log::warning("There is no audio device; the app stays silent");
}
