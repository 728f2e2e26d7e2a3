#pragma once

#include "sandbox/tables/live_table.h"
#include "tests/support/app_driver.h"

/// What it takes to play one of the live tables without knowing its game.
struct LiveTableScene {
    QString scene;
    /// Something to bet on.
    QString area;
    QString betPath;
    sandbox::LiveTable& (*game)(sandbox::Sandbox&);

    /// Waits for a fresh round, then stakes the smallest chip.
    void bet(AppDriver& app) const;
    /// Waits until the round is decided and the next one opens.
    void playOut(AppDriver& app) const;
};

const std::vector<LiveTableScene>& liveTables();
