/*
 * Runs the sandbox as a command-line program. It reads the options and the key, starts the web
 * server, reports the address, and then drives the sandbox clock from a timer inside Qt's event
 * loop. A missing key or a port that cannot be opened ends it before the loop begins.
 */
#include "engine/device/quit_on_signals.h"
#include "sandbox/sandbox.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTimer>

#include <cstdio>

using namespace std::chrono_literals;

namespace {

// Flushed line by line, since standard output is buffered when it goes to a pipe and a waiting
// reader would see nothing.
void print(const QString& line) {
    std::printf("sandbox: %s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

int fail(const QString& problem) {
    std::fprintf(stderr, "parlour-sandbox: %s\n", qUtf8Printable(problem));
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[]) {
    // It draws pictures, but never opens a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this object is built, so the variable above has to be set
    // first.
    const QGuiApplication app(argc, argv);

    const QCommandLineOption port("port", "Listen on <PORT> of the loopback address (default: any free one).",
                                  "PORT");
    const QCommandLineOption state("state", "Keep the accounts and books in <FILE>.", "FILE");
    const QCommandLineOption addressFile("address-file", "Write the server's address to <FILE>.", "FILE");
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for both of Parlour's servers, with play money.\n"
                                     "PARLOUR_APP_KEY is the application key that it accepts.");
    parser.addHelpOption();
    parser.addOptions({port, state, addressFile});
    parser.process(app);

    const QByteArray key = qgetenv("PARLOUR_APP_KEY");
    if (key.isEmpty())
        return fail("PARLOUR_APP_KEY is not set");

    sandbox::Sandbox server({.applicationKey = key, .stateFile = parser.value(state), .console = print});
    // Without the option the text is empty and converts to 0, which asks for any free port.
    if (!server.web.start(parser.value(port).toUShort()))
        return fail("cannot listen on port " + parser.value(port));
    print("play money only, at " + server.web.address());
    // Written only once the server listens, when the real port is known. QSaveFile puts the file
    // in place on commit, so a reader does not find half an address.
    if (QSaveFile file(parser.value(addressFile));
        parser.isSet(addressFile) && file.open(QIODevice::WriteOnly)) {
        file.write(server.web.address().toUtf8());
        file.commit();
    }

    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer tick;
    // Advances by the time that really passed, not by a fixed 50 ms. A tick that comes after 70 ms
    // moves the clock by 70, so delays do not add up.
    tick.callOnTimeout([&] { server.clock.advance(std::chrono::milliseconds(sinceTick.restart())); });
    tick.start(50ms);

    quitOnSignals();
    return QGuiApplication::exec();
}
