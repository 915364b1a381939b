#pragma once

#include "platform/scene/GameObject.h"

class TowerObject;

// One tile of the field. A slime that stands on it is a child of its object.
class TileBuild : public Component {
public:
    // The slime on this tile, or null.
    TowerObject* Tower() const;

    void OnDarkImage(bool isOn);
    // Frames the tile as a place where the held slime can merge.
    void Highlight(bool isOn);
    void OnColorChange(Color changeColor);

    bool isBuild = false;
    Ref<GameObject> objTileBlack;
    Ref<GameObject> objHighlight;
    Ref<Renderer> tileSprite;
};
