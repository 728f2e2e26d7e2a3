#pragma once

#include "engine/ui/label.h"
#include "engine/ui/picture.h"

/// What the tables show of, and say to, the signed-in player.
namespace TablePlayer {

void show(Label& name, Picture& portrait);

/// Each plays its sound and shows its toast.
void announceWin(float amount);
void announceLoss(float amount);

} // namespace TablePlayer
