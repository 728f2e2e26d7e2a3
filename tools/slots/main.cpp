/*
 * Opens the named scene without window or sound, takes the machine's numbers from it, swaps in any
 * pay table or strips given as files, and prints the chosen report. Failures thrown on the way end
 * in main as a message on stderr and a failing exit code.
 */
#include "design.h"

#include "app/scene_list.h"
#include "engine/engine.h"
#include "slots/machine/slot_controller.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(path + ": " + file.errorString());
    return file.readAll();
}

void printJson(const Design& design) {
    printLine(payTableJson(design));
    for (int reel = 0; reel < std::ssize(design.strips); ++reel)
        printLine(stripJson(design, reel));
}

void run(const QString& scene, void (*report)(const Design&), const QCommandLineParser& parser) {
    // The real scene is opened, so that the numbers are those that the game plays with.
    const QTemporaryDir dataDir;
    // The temporary directory is declared before the engine, so it is removed only after the
    // engine has been destroyed.
    Engine engine({.dataDir = dataDir.path(), .useKeyStore = false, .audio = AudioDevice::Output::None},
                  sceneList());
    SceneManager::instance().load(scene);
    engine.step(Seconds::zero());
    engine.step(Seconds::zero());
    if (!SlotController::CurrentSlot)
        throw Failure(scene + " is no slot machine");

    // CurrentSlot belongs to the loaded scene, so the design must be used while the engine is
    // alive.
    Design design(*SlotController::CurrentSlot);
    if (parser.isSet("pay-table"))
        readPayTable(design, contentsOf(parser.value("pay-table")));
    for (const QString& strip : parser.values("strip")) {
        bool isNumber = false;
        // toInt gives 0 for text that is no number, so without the flag "x=FILE" would replace the
        // strip of reel 0.
        const int reel = strip.section('=', 0, 0).toInt(&isNumber);
        if (!isNumber || reel < 0 || reel >= std::ssize(design.strips))
            throw Failure(strip + " names no reel");
        // Everything after the first equals sign is the path, which may therefore contain further
        // ones.
        readStrip(design, reel, contentsOf(strip.section('=', 1)));
    }
    report(design);
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt reads the platform when the application object is built, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("parlour.info=false\nparlour.warning=false");
    const QGuiApplication gui(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Reports on a slot machine's pay table and strips.");
    parser.addHelpOption();
    parser.addPositionalArgument("report", "json, statistics or simulate");
    parser.addPositionalArgument("scene", "The machine's scene, such as SlotGems");
    parser.addOptions({{"pay-table", "Try the pay table in <FILE>.", "FILE"},
                       {"strip", "Try the strip in FILE on reel N, counted from 0.", "N=FILE"}});
    parser.process(gui);

    const QHash<QString, void (*)(const Design&)> reports{
        {"json", printJson}, {"statistics", printStatistics}, {"simulate", printSimulation}};
    const QStringList words = parser.positionalArguments();
    // showHelp ends the program, so below this point there are exactly two words and the first is
    // a known report.
    if (words.size() != 2 || !reports.contains(words[0]))
        parser.showHelp(EXIT_FAILURE);
    try {
        run(words[1], reports[words[0]], parser);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "parlour-slots: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
