#include "tests/support/slot_machines.h"

QStringList slotMachines() {
    return sceneNames().filter("Slot");
}

void playSpin(AppDriver&) {}
