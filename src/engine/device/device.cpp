#include "engine/device/device.h"

#include "engine/scene/input_gate.h"

namespace {

/// Another app takes the screen: the rest of the burst of taps that started it acts nowhere, even where it
/// fails to start.
void startingAnotherApp() {
    if (InputGate::hasInstance())
        InputGate::instance().changeAtOnce();
}

} // namespace

void Device::openUrl(const QString& url) {
    startingAnotherApp();
    launchUrl(url);
}

void Device::viewUrl(const QString& url) {
    startingAnotherApp();
    launchView(url);
}
