#pragma once

#include "engine/scene/node.h"

/// Among the children of `area`, anywhere within its bounds.
QPointF randomPointIn(const Node& area);

/// Sends a coin from where it is to a random point of a bet area, where it settles to `restScale`.
void throwCoin(Node& coin, Node& area, QVector3D flightScale, QVector3D restScale);

/// Takes a coin off the table and out of its list. One that has gone already is left at that.
void removeCoin(RefList<Node>& coins, const Ref<Node>& coin);
