#pragma once

#include "engine/scene/node.h"

/// Opens and closes pop-up panels over the scene's dimming backdrop, the node named "Blackin".
class PopUpUtil {
public:
    PopUpUtil() = delete;

    static void ButtonClick(Node& panel);
    static void ButtonCancel(Node& panel);
};
