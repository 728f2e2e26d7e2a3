#pragma once

#include "tests/support/app_driver.h"

/// The scenes of the slot machines.
QStringList slotMachines();

/// Spins the open machine once, and plays on through whatever that brings until it can spin again.
void playSpin(AppDriver& app);
