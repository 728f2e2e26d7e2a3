#pragma once

#include "app/application.h"
#include "sandbox/sandbox.h"
#include "tests/support/fake_device.h"

#include <QTemporaryDir>

namespace QTest {
class QTouchEventSequence;
}

/// Every scene of the build.
QStringList sceneNames();

/// Seeds the draws of the app and of the sandbox: the same every run, unless PARLOUR_SEED asks for another.
inline unsigned testSeed() {
    return 1 + qEnvironmentVariableIntValue("PARLOUR_SEED");
}

/// Runs the real app against an in-process sandbox, on a clock that only the caller moves, and plays it as a
/// player would. Objects are found by `objectName` (a button also by its text) among those that are shown.
/// What cannot be done, such as a tap on something that is not there, throws a `Failure`.
class AppDriver : public QObject {
public:
    AppDriver();
    ~AppDriver() override;

    // Starting and stopping

    /// Starts the app on its splash, quitting it first if it runs. The data folder stays.
    void launch();
    void quitApp();
    /// Makes an account in the sandbox and stores its identity and balance, launching the app if need be.
    sandbox::Row& signIn();
    /// Switches to a scene at once, signing in first when nobody has.
    void openScene(const QString& name);
    /// Makes a scene of a QML snippet, which gets the imports of the engine and the foundation. It replaces
    /// the scene, and the snippet opened before it.
    Node& openQml(const QString& qml);
    QString scene() const { return SceneManager::instance().currentName(); }

    // Time

    /// Lets the network finish what it is doing, with no time passing.
    void settle();
    /// Steps the app and the sandbox by one frame, then settles.
    virtual void step();
    /// Steps the app alone.
    void stepApp();
    void advance(Seconds span);
    void advanceUntil(const std::function<bool()>& condition, Seconds limit = 120s);
    void waitForScene(const QString& name);
    /// The length of a frame. Longer ones make a long test quicker.
    Seconds frameTime = 1s / 60.0;

    // Playing

    /// Presses and releases the middle of an object, whatever lies over it, then settles. As a player does,
    /// it first waits for the screen to come to rest, and for the input that a change of screen held back.
    void tap(const QString& name);
    void tap(const QQuickItem& target);
    /// Taps at once, as the later taps of a burst do, held or not.
    void tapAtOnce(const QString& name) {
        // Where the screen drawn now shows it.
        render();
        tapAt(centreOf(item(name)));
    }
    void tapAt(QPoint windowPoint);
    /// The two halves of a tap, for a press that lasts while the clock moves.
    void pressDownAt(QPoint windowPoint);
    void liftUpAt(QPoint windowPoint);
    /// What taps and presses are made with: a phone's finger, or a desktop's mouse.
    enum class Pointer { Mouse, Finger };
    Pointer pointer = Pointer::Mouse;

    /// One finger of several: it lands, moves or lifts while the others that are down rest where they are.
    /// The taps and presses above are made with finger 0.
    void fingerDown(int finger, QPoint windowPoint);
    void fingerMove(int finger, QPoint windowPoint);
    void fingerUp(int finger, QPoint windowPoint);
    /// The platform takes every finger back, as it does when a call comes in.
    void cancelFingers();
    /// A tap of one finger while the others rest.
    void fingerTap(int finger, QPoint windowPoint) {
        fingerDown(finger, windowPoint);
        fingerUp(finger, windowPoint);
    }
    /// Steps frames, drawing each, until the screen takes input again, at a point of it where one is given.
    void waitForInput(std::optional<QPoint> at = {});
    static QPoint centreOf(const QQuickItem& item) {
        return item.mapToScene(item.boundingRect().center()).toPoint();
    }
    /// Taps a field and types over what it holds.
    void type(const QString& name, const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Makes the gallery's next answer a new PNG file of one colour, and gives that file's bytes.
    QByteArray offerPicture(const QColor& colour = Qt::darkCyan);

    // Looking

    /// The topmost shown object of that name.
    QQuickItem& item(const QString& name);
    template <class T>
    T& item(const QString& name) {
        return *Ref<T>(qobject_cast<T*>(&item(name)));
    }
    std::vector<QQuickItem*> items(const QString& name);
    bool shown(const QString& name) { return !items(name).empty(); }
    QString text(const QString& name) { return item(name).property("text").toString(); }
    /// The texts of a `RowList`, row by row.
    QList<QStringList> rows(const QString& name);
    /// The scene's first component of a kind.
    template <class T>
    T& component() {
        return *SceneManager::instance().currentRoot()->find<T>();
    }
    /// "" when none is on the screen.
    QString toast() const;
    /// Lays out and draws what has changed. Frames draw nothing by themselves.
    void render();
    /// How many times the app has asked for a frame to be drawn since it started.
    int framesAskedFor = 0;
    QImage screenshot();
    /// Draws the screen, and writes it to build/shots/ at 16:9 and 20:9 under `./run shots`.
    void snapshot(const QString& name);

    bool logged(const QString& fragment) const { return !log.filter(fragment).isEmpty(); }

    // The servers

    sandbox::Row& user() { return *user_; }
    /// The signed-in user's balance in the sandbox's books, with two decimals.
    QString serverWallet();
    std::vector<sandbox::Request> requests(const QString& path) { return server.web.received(path); }
    sandbox::Request lastRequest(const QString& path);
    /// Scripts the next reply on a path.
    void reply(const QString& path, const QByteArray& json) { server.web.script(path, {.body = json}); }

    /// Holds back every reply on a path that ends with `pathEnd` until `answerNewestFirst`, so that an
    /// earlier request's reply can land after a later one's.
    void holdReplies(const QString& pathEnd);
    /// Lets the held replies in, the last one first, settling after each, and gives how many there were.
    std::size_t answerNewestFirst();

    /// Replies that a `tamper` hook is sitting on, and that `settle` must not wait for.
    int delayedReplies = 0;

    static inline const QByteArray applicationKey = QByteArray("5eed").repeated(32);

    QTemporaryDir dataDir;
    Phone phone;
    AudioDevice::Output audio = AudioDevice::Output::None;
    /// The sandbox's console lines.
    QStringList console;
    sandbox::Sandbox server;
    /// The app's own log, and apart from it the warnings of Qt and QML.
    QStringList log;
    /// Called with each line of the app's log as it is written, while the app is still inside the call that
    /// logs it.
    std::function<void(const QString&)> onLogLine;
    QStringList warnings;

private:
    class AnimationClock;

    bool eventFilter(QObject* watched, QEvent* event) override;
    QQuickWindow& window() { return app_->engine().window(); }
    static QPointingDevice* touchScreen();
    /// Waits for input, and where `place` is given for a tap at the point that it gives as each frame is
    /// drawn.
    void waitForTapAt(const std::function<QPoint()>& place);
    enum class Touch { Down, Move, Up };
    /// Sends one touch event, with every other finger that is down resting, and checks that the window got
    /// it.
    void touch(Touch what, int finger, QPoint windowPoint);

    /// The fingers that are down, and where. A sequence of its own for each event would forget them.
    std::unique_ptr<QTest::QTouchEventSequence> touches_;
    std::map<int, QPoint> fingers_;
    int touchEventsSeen_ = 0;
    /// Where the window saw the last finger that moved.
    std::optional<QPoint> touchLanded_;

    QTemporaryDir gallery_;
    QPointer<Node> snippet_;
    std::unique_ptr<AnimationClock> animations_;
    std::unique_ptr<Application> app_;
    sandbox::Row* user_ = nullptr;
    std::vector<std::function<void()>> heldReplies_;
    bool rendering_ = false;
    qint64 socketTraffic_ = 0;
};
