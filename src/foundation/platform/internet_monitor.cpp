#include "foundation/platform/internet_monitor.h"

#include "engine/device/device.h"

void InternetMonitor::onStart() {
    hasInternet = Device::instance().isNetworkReachable();
}

void InternetMonitor::onUpdate() {
    const bool reachable = Device::instance().isNetworkReachable();
    if (std::exchange(hasInternet, reachable) == reachable)
        return;
    (reachable ? OnInternetRestored : OnInternetLost).raise();
    Log::info(reachable ? "✅ Internet Restored!" : "🚨 Internet Lost!");
}
