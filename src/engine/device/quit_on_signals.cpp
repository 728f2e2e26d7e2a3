#include "engine/device/quit_on_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

void quitOnSignals() {
    // A handler may do next to nothing, so it wakes the event loop through a pipe.
    static int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] { QCoreApplication::exit(0); });
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { [[maybe_unused]] const auto written = write(ends[1], "q", 1); });
}
