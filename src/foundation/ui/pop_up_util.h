#pragma once

#include "engine/scene/node.h"
#include "engine/time/seconds.h"

/// Opens and closes pop-up panels over the scene's dimming backdrop, the node named "Blackin".
class PopUpUtil {
public:
    PopUpUtil() = delete;

    static constexpr Seconds growTime = 0.3s;
    static constexpr Seconds shrinkTime = 0.2s;

    static void ButtonClick(Node& panel);
    static void ButtonCancel(Node& panel);

    /// Whether a panel that was opened here is still shown and not being closed.
    static bool isAnyOpen();
    /// Whether any pop-up is on screen: one opened here, or one shown over a shade of its own.
    static bool isAnyShown();
};
