#include "engine/audio/audio_device.h"

#include "engine/core/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <QtGlobal>

#include <utility>

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#include <dlfcn.h>
#endif

namespace {

constexpr int loopbackRate = 22050;
constexpr ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_MONO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_SHORT_SOFT,
                                     ALC_FREQUENCY,
                                     loopbackRate,
                                     0};

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

/// On a machine without a sound card, OpenAL and the ALSA library it loads each print every failed probe, a
/// dozen lines in all. The one warning of `open` says all that a player needs to know.
void quietenAudioLibraries() {
    if (!qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL"))
        qputenv("ALSOFT_LOGLEVEL", "0");
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Loaded here and never closed, so that OpenAL's own load gets this copy, with its handler set.
    using SetErrorHandler = int (*)(decltype(&ignoreAlsaError));
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL))
        if (const auto setHandler =
                reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            setHandler(&ignoreAlsaError);
#endif
}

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
    quietenAudioLibraries();
    handles_->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (handles_->device)
        handles_->context = alcCreateContext(handles_->device, loopback ? loopbackFormat : nullptr);
    if (handles_->context)
        alcMakeContextCurrent(handles_->context);
    else
        Log::warning("There is no audio device; the app stays silent");
}
