#pragma once

#include <array>

#include "effects/Prefab.h"
#include "platform/graphics/SpriteRenderer.h"

// Stands boards with people on them in a ring, which follows every change of `bottomBoardCount`.
class ArtTestMapBatch : public Component {
public:
    void OnFrame() override;

    // The holder of one board and its person.
    Prefab nullPf;
    std::vector<Prefab> peoples;
    std::vector<Ref<GameObject>> bottomBoards;
    float distance = 0;
    int bottomBoardCount = 0;
    Prefab bottomBoard;
    Ref<SpriteRenderer> bottomGround;
    std::vector<std::shared_ptr<Material>> bottomGroundMtrs;
    int bottomGroundTargetMaterial = 0;

private:
    void init();
    void BuildRing();

    // So that a bad index is logged once and not each frame.
    std::optional<int> appliedMaterial_;
};

class Art_FxInstantiate : public Component {
public:
    void Fxs(int num);

    std::vector<Prefab> soundFx;
};

// Plays an emote of its animator for each of the keys Q to P.
class Fx_EmoteEffectTestCode : public Component {
public:
    static constexpr std::string_view kKeys = "qwertyuiop";

    void OnFrame() override;

    // In the order of the keys.
    std::array<int, kKeys.size()> emoteNums{};
};

// Builds one NFT slime model from fixed parts.
class NFTSlimeInstantiateTest : public Component {
public:
    explicit NFTSlimeInstantiateTest(Prefab slimeBase) : objSlimeBase(std::move(slimeBase)) {}
    void OnStart() override;

    Prefab objSlimeBase;
};
