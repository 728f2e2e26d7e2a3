#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

/// The game history: the settled bets of the tables that the sandbox runs, and empty lists for the other
/// games.
class History : public Service {
public:
    explicit History(Sandbox& sandbox);
};

} // namespace sandbox
