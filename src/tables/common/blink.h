#pragma once

#include "engine/scene/node.h"
#include "engine/time/task.h"

/// Shows the nodes for a beat and hides them for a beat, `times` over. They end hidden.
Task blink(RefList<Node> nodes, int times = 6, Seconds beat = 0.4s);

/// Shows a node, a banner for one, and hides it again after `duration`.
Task showFor(Ref<Node> node, Seconds duration);
