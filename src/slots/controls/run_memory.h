#pragma once

#include "engine/engine.h"

/// What the slot games remember from scene to scene, until the app quits.
class RunMemory : public QObject {
public:
    static RunMemory& get() {
        static QPointer<RunMemory> memory;
        if (!memory)
            memory = new RunMemory(&Engine::instance());
        return *memory;
    }

    /// The highest level whose reward has been offered; none before the first slot scene.
    std::optional<int> rewardedLevel;

private:
    using QObject::QObject;
};
