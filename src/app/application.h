#pragma once

#include "engine/engine.h"
#include "foundation/config/build_settings.h"

/// The whole app, standing on its splash. Whoever makes it runs its engine, or steps it.
class Application {
public:
    Application(BuildSettings settings, const EngineOptions& options);

    Engine& engine() { return engine_; }

private:
    Engine engine_;
};
