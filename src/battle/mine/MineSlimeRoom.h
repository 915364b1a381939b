#pragma once

#include "platform/graphics/SpriteRenderer.h"
#include "records/InfiniteMode.h"

// One room of the mine: locked, empty, or the home of a worker.
class MineSlimeRoom : public Component {
public:
    void Build();
    void OnRoomActive(bool isOpen);
    void OnSetSlimeSprite(PSlimeProperty kind);

private:
    Ref<SpriteRenderer> imgSlime;
    Ref<SpriteRenderer> imgNoneSlime;
    Ref<SpriteRenderer> imgLock;
    bool isSlimeIn = false;
};
