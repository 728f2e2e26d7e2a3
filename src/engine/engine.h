#pragma once

#include "engine/audio/audio_device.h"
#include "engine/core/event.h"
#include "engine/device/device.h"
#include "engine/net/http_client.h"
#include "engine/net/socket_io.h"
#include "engine/scene/input_gate.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/stage.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "engine/store/secret_box.h"
#include "engine/time/frame_clock.h"
#include "engine/time/tween.h"
#include "engine/ui/toast.h"

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

struct EngineOptions {
    /// Holds the store and, with no key store, the token's key.
    QString dataDir;
    bool useKeyStore = true;
    AudioDevice::Output audio = AudioDevice::Output::System;
    std::function<std::unique_ptr<Device>(QQuickWindow&, QQmlEngine&)> makeDevice = Device::create;
};

/// Owns the window and every service of the engine, and steps them frame by frame.
class Engine : public QObject, public Ambient<Engine> {
public:
    Engine(const EngineOptions& options, std::vector<SceneEntry> scenes);
    ~Engine() override;

    QQuickWindow& window() { return window_; }
    QQmlEngine& qml() { return qml_; }

    /// Shows the window, and steps frames in real time once it has been drawn.
    void run();
    void step(Seconds delta);

    /// Whether frames go on while the app is not in front.
    void setRunInBackground(bool run) { runInBackground_ = run; }

    /// Android's back key, or Escape. With no handler it does nothing.
    Event<> backKeyPressed;
    /// The app has come back to the front.
    Event<> resumed;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void stepRealTime();

    FrameClock clock_;
    TweenRunner tweens_;
    KeyValueStore store_;
    SecretBox secrets_;
    HttpClient http_;
    SocketClient sockets_;
    AudioDevice audio_;
    Toast toast_;
    World world_;
    QQmlEngine qml_;
    QQuickWindow window_;
    InputGate gate_{window_, clock_};
    std::unique_ptr<Device> device_;
    Stage stage_{window_};
    SceneManager scenes_;

    QTimer frameTimer_;
    QElapsedTimer sinceLastFrame_;
    bool runInBackground_ = false;
    bool inBackground_ = false;
};
