/*
 * Starts the app inside the test process against a local sandbox server and plays it by synthetic
 * input. Time moves only through `step`, which advances the server's clock, the engine and QML's
 * animations by one frame, then lets `settle` pump events until the network is quiet. Input first
 * draws the screen, so that it meets the layout a player would see, and settles afterwards.
 * Drawing happens only in `render`: the event filter swallows the frames that the app asks for
 * itself. App log lines and Qt warnings reach the driver through a global message handler, which
 * serves one driver at a time.
 */
#include "tests/support/app_driver.h"

#include "app/scene_list.h"
#include "engine/core/random.h"
#include "engine/pictures/sprite.h"
#include "engine/scene/input_gate.h"
#include "engine/ui/button.h"
#include "engine/ui/row_list.h"
#include "foundation/config/configuration.h"
#include "sandbox/accounts.h"

#include <QAnimationDriver>
#include <QDeadlineTimer>
#include <QScopedValueRollback>
#include <QTest>
#include <QThread>

#include <mutex>

namespace {

// The handler uses this without a null check. That holds because the constructor sets it before
// installing the handler, and the destructor removes the handler before the lists it writes to are
// gone.
AppDriver* listener = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static std::mutex lock;
    // Qt calls the handler on whichever thread logs. The lock is still held while `onLogLine` runs
    // and is not recursive, so that callback must not log anything itself.
    const std::scoped_lock guard(lock);
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("PARLOUR_TEST_LOG"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    if (qstrcmp(context.category, Log::category) == 0) {
        listener->log << message;
        if (listener->onLogLine)
            listener->onLogLine(message);
    } else if (type != QtDebugMsg && type != QtInfoMsg && !message.contains("XDG_RUNTIME_DIR"))
        listener->warnings << message;
}

// Walks depth first and adds a parent before its children, so among siblings of equal z the later
// match is the one painted on top. A hidden item ends the walk for its whole subtree.
void collectShown(QQuickItem& item, const QString& name, std::vector<QQuickItem*>& found) {
    if (!item.isVisible())
        return;
    const auto* button = qobject_cast<Button*>(&item);
    if (item.objectName() == name || (button && button->text() == name))
        found.push_back(&item);
    for (QQuickItem* child : item.childItems())
        collectShown(*child, name, found);
}

} // namespace

QStringList sceneNames() {
    QStringList names;
    for (const SceneEntry& scene : sceneList())
        names << scene.name;
    return names;
}

/// Makes QML's own animations follow the stepped clock.
class AppDriver::AnimationClock : public QAnimationDriver {
public:
    AnimationClock() { install(); }

    // The time is added before `advance`, because Qt reads `elapsed` during that call. It grows
    // even while no animation runs, which is harmless since `start` sets it back to zero.
    void step(Seconds delta) {
        time_ += delta;
        if (isRunning())
            advance();
    }
    // Rounds the running sum rather than each frame, so errors do not pile up: frames of 1/60 s
    // read 17, 33, 50 ms.
    qint64 elapsed() const override { return std::chrono::round<std::chrono::milliseconds>(time_).count(); }

private:
    void start() override {
        time_ = {};
        QAnimationDriver::start();
    }

    Seconds time_{};
};

// `console` is declared before `server`, so the list exists before the sandbox can write to it.
// The app and the sandbox draw from the same seed, which makes a run repeatable.
AppDriver::AppDriver()
    : server({.applicationKey = applicationKey,
              .console = [this](const QString& line) { console << line; },
              .seed = testSeed()}),
      animations_(std::make_unique<AnimationClock>()) {
    Random::seed(testSeed());
    listener = this;
    qInstallMessageHandler(captureMessage);
    server.web.start(0);
    server.web.record(true);
    server.sockets.record(true);
}

// The app goes first, while the server it talks to and the message handler are still there, so
// what it logs on the way out is still collected. Posting the deferred deletes by hand runs
// pending `deleteLater` calls without an event loop.
AppDriver::~AppDriver() {
    quitApp();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInstallMessageHandler(nullptr);
}

void AppDriver::quitApp() {
    if (!app_)
        return;
    // The filter calls `window()`, which dereferences `app_`, and the touch sequence refers to
    // that window, so both go before the app does.
    QCoreApplication::instance()->removeEventFilter(this);
    touches_.reset();
    fingers_.clear();
    app_.reset();
}

void AppDriver::launch() {
    quitApp();
    BuildSettings settings = BuildSettings::fromEnvironment();
    settings.baseUrl = server.web.address() + '/';
    settings.baseSocketUrl = server.web.address();
    settings.applicationKey = applicationKey;
    const auto makeDevice = [this](QQuickWindow& window, QQmlEngine& qml) {
        return std::make_unique<FakeDevice>(phone, window, qml);
    };
    app_ = std::make_unique<Application>(settings, EngineOptions{.dataDir = dataDir.path(),
                                                                 .useKeyStore = false,
                                                                 .audio = audio,
                                                                 .makeDevice = makeDevice});
    // Installed after the app's own, so that it sees each event first, even one that the app's gate takes.
    QCoreApplication::instance()->installEventFilter(this);
    // With automatic commit off, nothing is sent until `touch` calls `commit`. The sequence is
    // kept between events because it remembers which fingers are pressed.
    touches_ =
        std::make_unique<QTest::QTouchEventSequence>(QTest::touchEvent(&window(), touchScreen(), false));
    // As on a phone. A touch is placed on the screen, and a frame would move each finger by its width.
    window().setFlag(Qt::FramelessWindowHint);
    window().show();
    window().requestActivate();
    settle();
}

sandbox::Row& AppDriver::signIn() {
    if (!app_)
        launch();
    // `user()` dereferences this pointer unchecked, so it may be called only after a sign-in.
    user_ = &server.service<sandbox::Accounts>().create("Asha Rao", "9876543210", "open sesame");
    user().set("email", "asha.rao@example.com");
    store().setText(Key::id, user().id());
    Configuration::SetToken(user()["token"]);
    store().setText(Key::name, user()["name"]);
    store().setText(Key::profilePic, user()["profile_pic"]);
    // `serverWallet` finds the row by `Configuration::GetId`, so the id has to be stored before
    // this.
    store().setText(Key::wallet, serverWallet());
    return user();
}

void AppDriver::openScene(const QString& name) {
    if (!app_ || Configuration::GetId().isEmpty())
        signIn();
    SceneManager::instance().load(name);
    step();
    step();
    // A QML error that keeps a scene from loading is logged as a warning, hence the warnings in
    // the message.
    if (scene() != name)
        throw Failure("Scene " + name + " did not open: " + warnings.join('\n'));
}

Node& AppDriver::openQml(const QString& qml) {
    if (!app_)
        launch();
    for (const Ref<Node>& current : {SceneManager::instance().currentRoot(), Ref<Node>(snippet_)}) {
        if (current)
            current->destroy();
    }
    QQmlComponent snippet(&app_->engine().qml());
    snippet.setData("import QtQuick; import Parlour.Engine; import Parlour.Foundation\n" + qml.toUtf8(), {});
    Node& root = *instantiate(snippet, Stage::instance().sceneLayer(), {{"width", 1280}, {"height", 720}});
    snippet_ = &root;
    step();
    return root;
}

void AppDriver::settle() {
    // Data crosses the loopback in a few turns of the event loop, so a quiet spell has to last that long.
    constexpr int quietTurns = 3;
    // Nothing counts a socket's packets while they are on their way, and a long poll may need a new
    // connection.
    constexpr int extraTurnsAfterPackets = 12;
    const QDeadlineTimer deadline(60s);
    // `quiet` counts quiet turns in a row and has to reach 3. Socket traffic sets it to -12, so 15
    // quiet turns must follow.
    for (int quiet = 0; quiet < quietTurns;) {
        QCoreApplication::processEvents();
        // `processEvents` leaves `deleteLater` calls pending when no event loop is running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        HttpClient::instance().poll();
        SocketClient::instance().poll();
        if (std::exchange(socketTraffic_, server.sockets.traffic()) != server.sockets.traffic()) {
            // Traffic is noticed by comparing the server's packet count with the one from the
            // previous turn.
            quiet = -extraTurnsAfterPackets;
        } else if (HttpClient::instance().pendingCount() <= server.web.heldCount() + delayedReplies &&
                   !SocketClient::instance().isProbing() && !SceneManager::instance().isLoading()) {
            ++quiet;
        } else if (deadline.hasExpired()) {
            throw Failure("The network did not settle");
        } else {
            // A busy turn cancels progress but not the debt left by packets: 2 becomes 0, while -5
            // stays -5.
            quiet = std::min(quiet, 0);
            QThread::usleep(50);
        }
    }
}

void AppDriver::step() {
    // The server's clock moves first, so a request made during this frame reaches a server that is
    // already at the frame's time.
    server.clock.advance(frameTime);
    stepApp();
    settle();
}

void AppDriver::stepApp() {
    app_->engine().step(frameTime);
    animations_->step(frameTime);
}

void AppDriver::advance(Seconds span) {
    // Rounds up to whole frames: 0.6 s in frames of 0.25 s takes three. The tolerance keeps a sum
    // that falls just short of the span from costing one frame more.
    for (Seconds passed{}; passed + clockTolerance < span; passed += frameTime)
        step();
}

void AppDriver::advanceUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before the first step, so one that already holds costs no time.
    for (Seconds passed{}; !condition(); passed += frameTime) {
        if (passed > limit)
            throw Failure("Waited in vain in scene " + scene() + "; the log ends:\n" +
                          log.last(std::min<qsizetype>(log.size(), 8)).join('\n'));
        step();
    }
}

void AppDriver::waitForScene(const QString& name) {
    advanceUntil([&] { return scene() == name; }, 20s);
    step();
}

void AppDriver::tap(const QString& name) {
    // The object is looked up anew on each pass and once more for the tap, since the steps in
    // between may move or replace it.
    waitForTapAt([&] { return centreOf(item(name)); });
    tapAt(centreOf(item(name)));
}

void AppDriver::tap(const QQuickItem& target) {
    // Waiting steps the app, which may destroy the target. The guard turns that into a failure
    // instead of a read through a dangling reference.
    const QPointer<const QQuickItem> guard(&target);
    waitForTapAt([&] {
        if (!guard)
            throw Failure("What was to be tapped went while the screen came to rest");
        return centreOf(target);
    });
    tapAt(centreOf(target));
}

void AppDriver::pressDownAt(QPoint windowPoint) {
    render();
    if (pointer == Pointer::Finger)
        touch(Touch::Down, 0, windowPoint);
    else
        QTest::mousePress(&window(), Qt::LeftButton, {}, windowPoint);
    settle();
}

void AppDriver::liftUpAt(QPoint windowPoint) {
    render();
    if (pointer == Pointer::Finger)
        touch(Touch::Up, 0, windowPoint);
    else
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, windowPoint);
    settle();
}

void AppDriver::fingerDown(int finger, QPoint windowPoint) {
    render();
    touch(Touch::Down, finger, windowPoint);
    settle();
}

void AppDriver::fingerMove(int finger, QPoint windowPoint) {
    render();
    touch(Touch::Move, finger, windowPoint);
    settle();
}

void AppDriver::fingerUp(int finger, QPoint windowPoint) {
    render();
    touch(Touch::Up, finger, windowPoint);
    settle();
}

void AppDriver::cancelFingers() {
    // As the platform's comes: Qt adds the points that something holds.
    QTouchEvent cancel(QEvent::TouchCancel, touchScreen());
    QCoreApplication::sendEvent(&window(), &cancel);
    // Otherwise `touch` would refuse the next press of these fingers as already down.
    fingers_.clear();
    // The next event of the platform's begins anew.
    touches_ =
        std::make_unique<QTest::QTouchEventSequence>(QTest::touchEvent(&window(), touchScreen(), false));
    settle();
}

void AppDriver::touch(Touch what, int finger, QPoint windowPoint) {
    // One comparison covers both mistakes: a press of a finger that is in the map, and a move or
    // lift of one that is not.
    if (fingers_.contains(finger) == (what == Touch::Down))
        throw Failure(what == Touch::Down ? "That finger is down already" : "That finger is not down");
    QTest::QTouchEventSequence& sequence = *touches_;
    // A touch event lists all the points on the screen, so the fingers that rest have to be named
    // as well.
    for (const auto& [resting, at] : fingers_) {
        if (resting != finger)
            sequence.stationary(resting);
    }
    switch (what) {
    case Touch::Down: sequence.press(finger, windowPoint, &window()); break;
    case Touch::Move: sequence.move(finger, windowPoint, &window()); break;
    case Touch::Up: sequence.release(finger, windowPoint, &window()); break;
    }
    if (what == Touch::Up)
        fingers_.erase(finger);
    else
        fingers_[finger] = windowPoint;
    // `eventFilter` updates the counter and `touchLanded_` while the commit and the render below
    // deliver the event. Clearing the position first keeps an earlier event's from being compared.
    const int seen = touchEventsSeen_;
    touchLanded_.reset();
    sequence.commit();
    // Qt Quick keeps a finger's move for the next frame, so as to deliver one move a frame.
    render();
    // A test by finger that the platform turned into a mouse's press would test the mouse twice.
    if (touchEventsSeen_ == seen)
        throw Failure("The window got no touch event");
    if (touchLanded_ && *touchLanded_ != windowPoint)
        throw Failure("A finger landed elsewhere than it was put down");
}

QPointingDevice* AppDriver::touchScreen() {
    // Qt keeps the devices it is told of until it quits.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

void AppDriver::waitForInput(std::optional<QPoint> at) {
    waitForTapAt(at ? std::function<QPoint()>([at] { return *at; }) : nullptr);
}

void AppDriver::waitForTapAt(const std::function<QPoint()>& place) {
    // A scene opens behind its loading pop-up, which takes a few seconds.
    constexpr Seconds limit = 10s;
    // What moves into place is tapped where it comes to rest.
    const auto takes = [&] {
        return place ? InputGate::instance().takesTapAt(place()) : InputGate::instance().takesInput();
    };
    // The comma draws the screen before each test, so the gate and `place` both see the current
    // layout.
    for (Seconds waited{}; render(), !takes(); waited += frameTime) {
        if (waited > limit)
            throw Failure("Input is still held in scene " + scene());
        step();
    }
}

// In a window of 1280 by 720 the rectangle takes x from 1 to 1279 and y from 1 to 719. A point
// outside it sends no event and throws nothing.
void AppDriver::tapAt(QPoint windowPoint) {
    // The player taps what the screen shows.
    render();
    // Off the window there is nothing to tap, and QTest would take the origin for "the middle".
    if (!QRect(1, 1, window().width() - 1, window().height() - 1).contains(windowPoint)) {
    } else if (pointer == Pointer::Finger) {
        touch(Touch::Down, 0, windowPoint);
        touch(Touch::Up, 0, windowPoint);
    } else {
        QTest::mouseClick(&window(), Qt::LeftButton, {}, windowPoint);
    }
    settle();
}

void AppDriver::type(const QString& name, const QString& text) {
    tap(name);
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_Backspace);
    // The characters travel as text with an unknown key, so those without a key code can be typed
    // too.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, QString(character), Qt::NoModifier);
    settle();
}

void AppDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    render();
    QTest::keyClick(&window(), key, modifiers);
    settle();
}

QByteArray AppDriver::offerPicture(const QColor& colour) {
    QImage image(160, 100, QImage::Format_RGB32);
    image.fill(colour);
    phone.nextPick = {.path = gallery_.filePath(colour.name() + ".png")};
    const QByteArray bytes = encodePng(image);
    // The file is closed at the end of this statement, so it is complete before the app can pick
    // it.
    if (QFile file(phone.nextPick.path); file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return bytes;
}

// Draws only if the first search fails, since the layout pass of a frame may be what creates or
// shows the item.
QQuickItem& AppDriver::item(const QString& name) {
    if (items(name).empty())
        render();
    const std::vector<QQuickItem*> found = items(name);
    if (found.empty())
        throw Failure("Nothing called \"" + name + "\" is shown in scene " + scene());
    return *found.back();
}

std::vector<QQuickItem*> AppDriver::items(const QString& name) {
    std::vector<QQuickItem*> found;
    collectShown(*window().contentItem(), name, found);
    return found;
}

QList<QStringList> AppDriver::rows(const QString& name) {
    QList<QStringList> texts;
    // The list for a row is added before its cells are copied, so a row without cells still gives
    // an empty entry.
    for (const Row& row : item<RowList>(name).rows())
        std::ranges::transform(row, std::back_inserter(texts.emplace_back()), &Cell::text);
    return texts;
}

QString AppDriver::toast() const {
    return Toast::instance().shown() ? Toast::instance().text() : QString();
}

void AppDriver::render() {
    const QScopedValueRollback allow(rendering_, true);
    // Without this, a frame in which nothing changed is drawn but never waited for.
    window().update();
    // Sent directly, the request is handled before the call returns. `rendering_` lets it through
    // the event filter, and the rollback restores the flag even if drawing throws.
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window(), &update);
}

QImage AppDriver::screenshot() {
    render();
    return window().grabWindow();
}

void AppDriver::snapshot(const QString& name) {
    render();
    const QString folder = qEnvironmentVariable("PARLOUR_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    // Lets a toast or a switch finish its fade.
    for (int i = 0; i < 2; ++i)
        animations_->step(0.2s);
    // 1600 by 720 is 20:9 and 1280 by 720 is 16:9. The narrow one comes last, so the window is
    // left at that width.
    for (const auto& [width, ending] : {std::pair(1600, "-wide.png"), std::pair(1280, ".png")}) {
        window().resize(width, 720);
        QCoreApplication::processEvents();
        screenshot().save(folder + '/' + name + ending);
    }
}

QString AppDriver::serverWallet() {
    const sandbox::Row* stored = server.db.find("users", {{"id", Configuration::GetId()}});
    if (!stored)
        throw Failure("Nobody is signed in");
    return sandbox::amountText(sandbox::Books::balance(*stored));
}

sandbox::Request AppDriver::lastRequest(const QString& path) {
    const auto received = requests(path);
    if (received.empty())
        throw Failure("No request went to " + path);
    return received.back();
}

void AppDriver::holdReplies(const QString& pathEnd) {
    server.web.tamper = [this, pathEnd](const sandbox::Request& request, const sandbox::Response& response,
                                        const sandbox::Respond& respond) {
        if (!request.path.endsWith(pathEnd))
            return respond(response);
        ++delayedReplies;
        // Captures copies, because the hook's reference parameters may be gone by the time the
        // reply is let in.
        heldReplies_.emplace_back([=] { respond(response); });
    };
}

std::size_t AppDriver::answerNewestFirst() {
    // Cleared first, so that requests sent in answer to a released reply are served at once and
    // nothing is added behind the entry being run.
    server.web.tamper = {};
    const std::size_t count = heldReplies_.size();
    for (; !heldReplies_.empty(); heldReplies_.pop_back()) {
        // Lowered before the reply goes out, so that `settle` waits for it to arrive before the
        // next older one is released.
        --delayedReplies;
        heldReplies_.back()();
        settle();
    }
    return count;
}

bool AppDriver::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window())
        return false;
    if (event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchUpdate ||
        event->type() == QEvent::TouchEnd) {
        ++touchEventsSeen_;
        for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points()) {
            // Resting fingers are skipped, or one of them could overwrite the position of the
            // finger that acted.
            if (point.state() != QEventPoint::State::Stationary)
                touchLanded_ = point.scenePosition().toPoint();
        }
    }
    // A frame that the app asks for is counted and swallowed here. Only the request that `render`
    // sends goes on to the window.
    if (event->type() != QEvent::UpdateRequest || rendering_)
        return false;
    ++framesAskedFor;
    return true;
}
