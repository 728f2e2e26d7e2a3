#pragma once

#include "engine/ui/button.h"

/// Sets a table's two toggles from the settings, and lets them switch the music and the effects.
void bindSoundToggles(QObject* owner, Toggle& music, Toggle& sound);
