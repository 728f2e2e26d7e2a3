#pragma once

#include "tables/three_wheel/triple_game_manager.h"

/// Lets a button leave the table without a reference to its controller.
class TripleZestExit : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ClickOnExitBtn() {
        guarded([] { TripleGameManager::instance().ClickOnExitBtn(); });
    }
};
