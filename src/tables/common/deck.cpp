/*
 * Builds the card pictures from their art files. Four suits of 13 ranks give the 52 faces, in suit
 * order from "spa" to "clk"; the back is separate.
 */
#include "tables/common/deck.h"

namespace {

Sprite cardArt(const QString& name) {
    return Sprite::fromArt("tables/common/art/cards/" + name + ".svg");
}

} // namespace

std::vector<Sprite> Deck::faces() {
    std::vector<Sprite> faces;
    for (const QString suit : {"sp", "he", "di", "cl"}) {
        for (const char* rank : {"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"})
            faces.push_back(cardArt(suit + rank));
    }
    return faces;
}

Sprite Deck::back() {
    return cardArt("back");
}
