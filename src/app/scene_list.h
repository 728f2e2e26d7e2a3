#pragma once

#include "engine/scene/scene_manager.h"

/// The scenes of the build, in the order of their build indexes. The slot games store values under theirs,
/// so a new scene goes at the end.
std::vector<SceneEntry> sceneList();
