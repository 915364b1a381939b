#pragma once

#include <string>
#include <vector>

class ArenaModeManager;

// Builds the battle in the current scene: camera, backdrop, the field with its pools, and the manager with its HUD.
ArenaModeManager& BuildArenaScene();
// The pictures that the scene wants drawn ahead.
std::vector<std::string> ArenaSceneArt();
