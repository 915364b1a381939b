/*
 * Finds the slime standing on a tile and switches the tile's overlays and colour.
 */
#include "battle/field/TileBuild.h"

#include "battle/slimes/TowerObject.h"
#include "platform/graphics/Renderer.h"

TowerObject* TileBuild::Tower() const {
    for (const GameObject* child : Host().Children()) {
        TowerObject* tower = child->Get<TowerObject>();
        // A doomed slime can still be a child, so it is skipped and the tile already counts as
        // free or shows its successor.
        if (tower && !child->IsDoomed()) return tower;
    }
    return nullptr;
}

void TileBuild::OnDarkImage(bool isOn) {
    if (objTileBlack) objTileBlack->SetActive(isOn);
}

void TileBuild::Highlight(bool isOn) {
    if (objHighlight) objHighlight->SetActive(isOn);
}

void TileBuild::OnColorChange(Color changeColor) {
    tileSprite->color = changeColor;
}
