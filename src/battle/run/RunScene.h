#pragma once

#include <string>
#include <vector>

class InfiniteModeManager;

// Builds a run in the current scene: camera, maps, road, mine, HUD and the controller. The map is chosen, and its
// tiles are known, once the scene is complete.
InfiniteModeManager& BuildRunScene();
// The pictures that such a scene wants drawn ahead.
std::vector<std::string> RunSceneArt();
