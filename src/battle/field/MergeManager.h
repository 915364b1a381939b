#pragma once

#include <vector>

#include "platform/scene/Component.h"

class InfiniteModeManager;
class TileBuild;
class TowerObject;

// Merges three equal slimes on the tiles that it watches without the player's help, once, when it starts.
class MergeManager : public Component {
public:
    std::vector<TowerObject*> towerObjects() const;
    // Only slimes of exactly one kind count as equal here. The result goes on a random free tile.
    void OnReflashTile();

    void OnStart() override { OnReflashTile(); }

    std::vector<Ref<TileBuild>> mergeTiles;
    Ref<InfiniteModeManager> gameManager;
};
