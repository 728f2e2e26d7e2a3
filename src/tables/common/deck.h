#pragma once

#include "engine/pictures/sprite.h"

#include <vector>

/// The pictures of the playing cards.
namespace Deck {

/// All 52, each named by its card code in lower case: two letters of the suit, then the rank ("he10", "spa").
std::vector<Sprite> faces();
Sprite back();

} // namespace Deck
