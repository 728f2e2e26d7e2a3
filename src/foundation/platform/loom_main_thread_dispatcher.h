#pragma once

#include "engine/scene/component.h"

/// Runs, each frame and in order, the actions that any thread has queued for the main thread.
class LoomMainThreadDispatcher : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static void Enqueue(std::function<void()> action);

private:
    void onUpdate() override;
};
