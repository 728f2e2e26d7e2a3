#pragma once

#include "engine/core/ambient.h"
#include "engine/time/seconds.h"

#include <memory>
#include <vector>

/// The sound card. Without one everything is silent, and sounds still end on time.
class AudioDevice : public Ambient<AudioDevice> {
public:
    enum class Output {
        System,
        /// Mixes only when `render` is called, so that a test can listen.
        Loopback,
        None,
    };

    explicit AudioDevice(Output output);
    ~AudioDevice();

    /// Opens the device at the first call, so that a silent app never pays for it.
    bool isAvailable();

    /// The next stretch of the loopback mix, in mono.
    std::vector<qint16> render(Seconds length);

private:
    struct Handles;

    void open();

    Output output_;
    bool triedToOpen_ = false;
    std::unique_ptr<Handles> handles_;
};
