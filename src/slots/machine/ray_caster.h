#pragma once

#include "slots/machine/slot_symbol.h"

/// One position of the window: a point on a reel, declared directly inside it.
class RayCaster : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The row, counted from the top.
    int ID = 0;
    /// The tiles of its reel.
    RefList<SlotSymbol> tiles;

    /// The tile that covers this point, or none.
    Ref<SlotSymbol> GetSymbol() const {
        const auto found = std::ranges::find_if(
            tiles, [this](const Ref<SlotSymbol>& tile) { return tile->covers(localPosition()); });
        return found == tiles.end() ? nullptr : *found;
    }
};
