#include "engine/engine.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QThreadPool>

#include <malloc.h>

namespace {

constexpr std::chrono::milliseconds frameInterval = 16ms;
// After a stall, sequences lose the time rather than skip what the player should have seen.
constexpr Seconds longestFrame = 250ms;

/// Art is painted on the thread pool, and glibc would give each of its threads an arena of its own, where the
/// pixels freed on the main thread lie scattered and are seldom returned. Set before any thread starts.
[[maybe_unused]] const bool arenasAreShared = [] {
#ifdef __GLIBC__
    constexpr int arenas = 2;
    return mallopt(M_ARENA_MAX, arenas) == 1;
#else
    return false;
#endif
}();

QString storePath(const QString& dataDir) {
    if (!QDir(dataDir).exists() && QDir().mkpath(dataDir))
        QFile::setPermissions(dataDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dataDir + "/settings.ini";
}

} // namespace

Engine::Engine(const EngineOptions& options, std::vector<SceneEntry> scenes)
    : store_(storePath(options.dataDir)),
      secrets_(options.dataDir, options.useKeyStore),
      audio_(options.audio),
      device_(options.makeDevice(window_, qml_)),
      scenes_(qml_, std::move(scenes)) {
    qml_.addImportPath("qrc:/qt/qml");
    qml_.rootContext()->setContextProperties(
        {{"stage", QVariant::fromValue(&stage_)}, {"toast", QVariant::fromValue(&toast_)}});

    window_.setColor(Qt::black);
    window_.resize(Stage::canvasSize.toSize());
    window_.installEventFilter(this);

    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        const bool wasInBackground = std::exchange(inBackground_, state <= Qt::ApplicationHidden);
        if (inBackground_)
            store_.flush();
        else if (wasInBackground)
            resumed.raise();
    });
}

Engine::~Engine() {
    for (Node* layer : {&stage_.sceneLayer(), &stage_.persistentLayer()}) {
        for (Node* node : layer->findChildren<Node*>(Qt::FindDirectChildrenOnly))
            world_.destroyNow(*node);
    }
    // Art that is still being painted uses the fonts, which go with the application object.
    QThreadPool::globalInstance()->waitForDone();
}

void Engine::run() {
    connect(&frameTimer_, &QTimer::timeout, this, &Engine::stepRealTime);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    const auto begin = [this] {
        Log::info("First frame");
        frameTimer_.start(frameInterval);
        sinceLastFrame_.start();
    };
    connect(&window_, &QQuickWindow::frameSwapped, this, begin, Qt::SingleShotConnection);
    window_.show();
}

void Engine::stepRealTime() {
    const Seconds delta = std::chrono::nanoseconds(sinceLastFrame_.nsecsElapsed());
    sinceLastFrame_.start();
    if (runInBackground_ || !inBackground_)
        step(std::min(delta, longestFrame));
}

void Engine::step(Seconds delta) {
    clock_.advance(delta);
    http_.poll();
    sockets_.poll();
    world_.update();
    clock_.wakeDueTasks();
    tweens_.step();
    scenes_.endFrame();
    world_.endFrame();
}

bool Engine::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Back && key->key() != Qt::Key_Escape)
        return false;
    // A pop-up of the platform's own, such as the desktop's picture picker, closes itself with it.
    if (gate_.popUpTakesBackKey())
        return false;
    // While the screen changes, the input gate keeps every key from the window, this one too.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
        backKeyPressed.raise();
    // Left unaccepted, Android would close the app.
    event->accept();
    return true;
}
