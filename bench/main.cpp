// Measures the release build. "./run bench" gives it a display; its arguments are the file to write and,
// to run only some of the measurements, their names.

#include "bench/timed_app.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "foundation/config/configuration.h"
#include "slots/machine/slot_controller.h"
#include "tests/support/live_tables.h"
#include "tests/support/programs.h"
#include "tests/support/slot_machines.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QThread>

#include <unistd.h>

namespace {

// Only report adds to this, and main writes it to the output file at the end; detail lines reach
// the terminal alone.
QJsonObject figures;

// The limit is tested against the unrounded value, so 2.004 with a reach of 2 prints as 2.00 and
// MISSED. A miss changes the printed line only, not the exit status.
void report(const char* key, double value, double reach) {
    figures.insert(key, std::round(value * 100) / 100);
    std::printf("%-22s %9.2f   reach %6.1f   %s\n", key, value, reach, value <= reach ? "ok" : "MISSED");
}

void detail(const QString& what, double value, const char* unit) {
    std::printf("    %-32s %9.2f %s\n", qUtf8Printable(what), value, unit);
}

// A file that cannot be opened gives empty text, which megabytes and cpuSeconds both turn into 0.
QString readProcessFile(qint64 process, const QString& name) {
    QFile file(QStringLiteral("/proc/%1/%2").arg(process).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// `field` is "VmRSS" for now, or "VmHWM" for the peak.
double megabytes(qint64 process, const QString& field) {
    // The kernel gives these sizes in kB, so 204800 becomes 200 MB.
    return QRegularExpression(field + R"(:\s*(\d+))")
               .match(readProcessFile(process, "status"))
               .captured(1)
               .toDouble() /
           1024;
}

double cpuSeconds(qint64 process) {
    // The program name stands in parentheses and may contain spaces, so only the text after the
    // last ')' is split. That text starts with a space, which makes element 0 empty and puts field
    // n of the stat line at n - 2: elements 12 and 13 are fields 14 and 15, the user and system
    // time in clock ticks.
    const QStringList fields = readProcessFile(process, "stat").section(')', -1).split(' ');
    return (fields.value(12).toDouble() + fields.value(13).toDouble()) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

double milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void measureStartAndIdle() {
    constexpr int launches = 11;
    constexpr int idleSeconds = 10;
    const SandboxProgram sandbox(AppDriver::applicationKey);
    const QTemporaryDir dataDir;

    std::map<QString, std::vector<double>> times;
    for (int i = 0; i < launches; ++i) {
        // Taking turns spreads any drift in the machine's speed over both programs.
        for (const QString name : {"bare-window", "parlour"}) {
            // Declared outside the timed work, so that ending the program is not counted as
            // start-up.
            std::optional<Program> program;
            times[name].push_back(milliseconds([&] {
                if (!program
                         .emplace(name, QStringList{"--data-dir", dataDir.path()}, sandbox.appEnvironment())
                         .waitForOutput("First frame"))
                    throw Failure(name + " did not start: " + program->output());
            }));
        }
    }
    for (const auto& [name, samples] : times)
        detail(name + " to first frame", percentile(samples, 0.5), "ms");
    // With 11 samples the median is the sixth in order, so a few slow launches do not move it. A
    // median of 300 ms against 200 ms gives 1.5, which still passes.
    report("start_ratio", percentile(times["parlour"], 0.5) / percentile(times["bare-window"], 0.5), 1.5);

    Program app("parlour", {"--data-dir", dataDir.path()}, sandbox.appEnvironment());
    app.waitForOutput("Scene opened: LoginRegister");
    // Lets the work of opening the scene die down before the first CPU reading.
    QThread::sleep(2);
    const double before = cpuSeconds(app.id());
    QThread::sleep(idleSeconds);
    // This is a share of one core: 0.15 CPU seconds in 10 seconds is 1.5 percent.
    report("idle_cpu_percent", (cpuSeconds(app.id()) - before) / idleSeconds * 100, 2);
}

/// First of all in this process, so that every scene loads cold and the peak is the visit's own.
/// That peak also counts the sandbox, which runs in here.
void measureScenes(TimedApp& app) {
    double slowest = 0;
    for (const QString& name : sceneNames().mid(1)) {
        const double time = milliseconds([&] {
            SceneManager::instance().load(name);
            app.stepApp();
            app.render();
        });
        detail(name, time, "ms");
        slowest = std::max(slowest, time);
        // The times are dropped. Inside timeFrames every step is drawn, so the memory peak
        // includes what three seconds of each scene need for drawing.
        app.timeFrames([&] { app.advance(3s); });
    }
    report("scene_build_ms", slowest, 150);

    // Has to stay alive until the last reading below, because /proc drops a process that has
    // ended.
    Program bare("bare-window", {});
    bare.waitForOutput("First frame");
    QThread::sleep(1);
    detail("bare window's peak", megabytes(bare.id(), "VmHWM"), "MB");
    detail("the visit's peak", megabytes(getpid(), "VmHWM"), "MB");
    report("memory_ratio", megabytes(getpid(), "VmHWM") / megabytes(bare.id(), "VmHWM"), 2);
}

void openLobby(TimedApp& app) {
    app.openScene("HomePage");
    app.advance(1s);
    if (app.shown("welcome"))
        app.tap("close");
    app.advance(1s);
}

void measureFrames(TimedApp& app) {
    double logic = 0;
    double whole = 0;
    // Keeps the worst p99 of any stretch instead of pooling the frames, so that a long smooth
    // scene cannot hide a short slow one. With 300 frames the p99 is the sample at index 296,
    // which leaves out the three slowest.
    const auto measure = [&](const QString& scene, const std::function<void()>& play) {
        const FrameTimes times = app.timeFrames(play);
        detail(scene + " logic, p99", percentile(times.logic, 0.99), "ms");
        detail(scene + " frame, p99", percentile(times.whole, 0.99), "ms");
        logic = std::max(logic, percentile(times.logic, 0.99));
        whole = std::max(whole, percentile(times.whole, 0.99));
    };

    openLobby(app);
    measure("HomePage", [&] {
        for (const char* button :
             {"profile", "Withdraw", "Bonus", "Invite", "Statement", "KYC", "settings"}) {
            for (const char* next : {button, "close"}) {
                app.tap(next);
                app.advance(0.5s);
            }
        }
    });
    for (const LiveTableScene& table : liveTables()) {
        app.openScene(table.scene);
        // The bet is placed before the timing starts, so the table's figures cover the playing out
        // alone.
        table.bet(app);
        measure(table.scene, [&] { table.playOut(app); });
    }
    for (const QString& machine : slotMachines()) {
        app.openScene(machine);
        measure(machine, [&] {
            for (int i = 0; i < 6; ++i)
                playSpin(app);
        });
    }

    // With one symbol on every strip, all of the last machine's 243 lines win.
    for (const Ref<SlotGroupBehavior>& reel : SlotController::CurrentSlot->reels())
        reel->symbOrder.fill(0);
    measure("243-line win", [&] {
        playSpin(app);
        app.advance(10s);
    });
    report("logic_p99_ms", logic, 2);
    report("frame_p99_ms", whole, 16.7);
}

void measureList(TimedApp& app) {
    constexpr int rows = 1000;
    sandbox::Row& user = app.signIn();
    // Adds 999 entries, one fewer than `rows`, as an account made by Accounts::create already has
    // the ledger entry of its starting balance.
    for (int i = 1; i < rows; ++i)
        app.server.books.move(user, 150, "Benchmark credit", QString::number(i));
    openLobby(app);

    const FrameTimes times = app.timeFrames([&] {
        app.item<Button>("Statement").tap();
        app.advanceUntil([&] { return app.shown("statement 1"); });
        app.advance(0.5s);
        // A row's parent is the view's content item, and the parent of that is the view itself.
        QQuickItem& view = *app.item("statement 1").parentItem()->parentItem();
        for (double y = 0; !view.property("atYEnd").toBool(); y += 120) {
            // Moving the view makes its rows, so it belongs inside the timed frame.
            app.stepAfter([&] { view.setProperty("contentY", y); });
        }
    });
    detail("scrolling, median frame", percentile(times.whole, 0.5), "ms");
    // A share of 1 picks the slowest frame, so a single stutter while opening or scrolling the
    // list decides the figure.
    report("list_frame_ms", percentile(times.whole, 1), 100);
}

void playTenthOfSoak(TimedApp& app) {
    // Each tenth tops up the player to pay for its bets. The credit goes straight into the
    // server's books, so the app's own wallet text is then set to match.
    app.server.books.move(app.user(), sandbox::rupees(10'000), "Benchmark credit");
    store().setText(Key::wallet, app.serverWallet());
    for (const LiveTableScene& table : liveTables()) {
        app.openScene(table.scene);
        for (int round = 0; round < 50; ++round) {
            table.bet(app);
            table.playOut(app);
        }
    }
    for (const auto& [machine, spins] : {std::pair(0, 150), std::pair(1, 150), std::pair(2, 200)}) {
        app.openScene(slotMachines()[machine]);
        for (int spin = 0; spin < spins; ++spin)
            playSpin(app);
    }
    for (int change = 0; change < 20; ++change) {
        // Goes round the scenes without the first one: with six names, changes 0 to 5 open scenes
        // 1, 2, 3, 4, 5 and 1.
        app.openScene(sceneNames()[1 + change % (sceneNames().size() - 1)]);
        // Outside timeFrames only one step in 200 is drawn, so without this call a scene could
        // come and go undrawn.
        app.render();
    }
    app.advance(1s);
}

void measureSoak(TimedApp& app) {
    // Longer steps get through the play in fewer frames. The value is not put back, so a
    // measurement that runs after this one would inherit it.
    app.frameTime = 0.25s;
    playTenthOfSoak(app);
    // Growth counts from here, so that what the first round loads and keeps is not taken for a
    // leak. Going from 200 MB to 208 MB is 4 percent.
    const double early = megabytes(getpid(), "VmRSS");
    for (int tenth = 1; tenth < 10; ++tenth)
        playTenthOfSoak(app);
    detail("after the first tenth", early, "MB");
    detail("at the end", megabytes(getpid(), "VmRSS"), "MB");
    report("soak_growth_percent", (megabytes(getpid(), "VmRSS") / early - 1) * 100, 5);
}

} // namespace

int main(int argc, char* argv[]) try {
    // Shows each line as it is finished, even when the output goes to a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QGuiApplication gui(argc, argv);
    const QStringList chosen = gui.arguments().mid(2);
    const auto wanted = [&chosen](const char* name) { return chosen.isEmpty() || chosen.contains(name); };

    // Comes before this process builds its own app, which would otherwise share the machine with
    // the programs being timed.
    if (wanted("start"))
        measureStartAndIdle();

    // Draws on this thread and at once, so that a frame can be timed from end to end.
    qputenv("QSG_RENDER_LOOP", "basic");
    Random::seed(1);
    TimedApp app;
    app.signIn();
    // The times are thrown away: this second takes the one-off cost of the first frames, so that
    // no measurement is charged for it.
    app.timeFrames([&] { app.advance(1s); });
    // The order is fixed, whatever the order of the arguments. The scenes must come first for
    // their memory peak, and the soak last because it changes the frame time.
    for (const auto& [name, measure] :
         {std::pair("scenes", &measureScenes), std::pair("frames", &measureFrames),
          std::pair("list", &measureList), std::pair("soak", &measureSoak)}) {
        if (wanted(name))
            measure(app);
    }

    // Without a file argument the name is empty and cannot be opened, so the run ends in failure
    // after measuring.
    QFile file(gui.arguments().value(1));
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(figures).toJson()) > 0 ? EXIT_SUCCESS
                                                                                              : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "parlour-bench: %s\n", failure.what());
    return EXIT_FAILURE;
}
