/*
 * Reads the command line, refuses to start on bad settings, an unknown scene name or a missing
 * display, then builds the application and enters the event loop. A short-lived console
 * application serves the parsing and is gone before the GUI one is made, since Qt allows one
 * application object at a time. The three refusals go through `fail`, which prints to stderr and
 * supplies the exit code.
 */
#include "app/application.h"
#include "app/scene_list.h"
#include "engine/device/quit_on_signals.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdio>

namespace {

int fail(const QString& problem) {
    std::fprintf(stderr, "parlour: %s\n", qUtf8Printable(problem));
    return EXIT_FAILURE;
}

bool hasDisplay() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // One variable with a value is enough: QT_QPA_PLATFORM=offscreen passes with no display server
    // running. A variable set to nothing counts as missing.
    return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                qEnvironmentVariableIsEmpty);
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    const BuildSettings settings = BuildSettings::fromEnvironment();
    QCoreApplication::setApplicationName("parlour");
    QCoreApplication::setApplicationVersion(settings.version);
    qSetMessagePattern("%{if-warning}warning: %{endif}%{if-critical}error: %{endif}%{message}");
    qputenv("QT_FORCE_STDERR_LOGGING", "1");

    const QCommandLineOption help({"h", "help"}, "Show this help.");
    // The default folder contains the application name, so the name must be set before this line.
    const QCommandLineOption dataDir("data-dir", "Keep the settings in <DIR>.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption scene("scene", "For development: open scene <NAME> straight after start-up.",
                                   "NAME");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        settings.productName + ": live tables and slot machines.\n"
                               "PARLOUR_API_URL, PARLOUR_SOCKET_URL and PARLOUR_APP_KEY name the servers.");
    parser.addVersionOption();
    parser.addOptions({help, dataDir, scene});
    {
        // The options are read before a window system is needed, so that --help works anywhere.
        const QCoreApplication console(argc, argv);
        // Ends the program by itself on --version or an unknown option. Help is an ordinary option
        // here, so it needs its own test below.
        parser.process(console);
        if (parser.isSet(help))
            parser.showHelp();
    }

    if (const QString problem = settings.problem(); !problem.isEmpty())
        return fail(problem);
    // The comparison is exact: "Splash" passes and "splash" is refused.
    if (parser.isSet(scene) && std::ranges::count(sceneList(), parser.value(scene), &SceneEntry::name) == 0)
        return fail("there is no scene \"" + parser.value(scene) + '"');
    if (!hasDisplay())
        return fail("there is no display to open the app on (DISPLAY is not set)");

    const QGuiApplication gui(argc, argv);
    quitOnSignals();
    Application app(settings, {.dataDir = parser.value(dataDir)});
    // The constructor has already loaded scene 0, so the requested scene is loaded after it.
    if (parser.isSet(scene))
        SceneManager::instance().load(parser.value(scene));
    app.engine().run();
    return QGuiApplication::exec();
}
