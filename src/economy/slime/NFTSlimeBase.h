#pragma once

#include "platform/scene/GameObject.h"
#include "records/ArenaSlimeInfo.h"

// The world model of an NFT slime: about 1.9 units wide, standing on its object and facing left. Its animator has the
// states "Idle", "Attack", "Skill", "Hit", "Die", "Win" and "Lose", and a flag of the same name leads to each but
// the first. It moves only a child, so the object itself may be placed, scaled and mirrored.
class NFTSlimeBase : public Component {
public:
    // Seconds from the start of an attack to the moment of the shot.
    static constexpr float kShotDelay = 0.2f;

    // The template of a model without parts: `GameObject::Create("Body", NFTSlimeBase::Build, &fighter)`.
    static void Build(GameObject& object);

    void SetSlimeParts(const ArenaSlimeInfo& nftPropertie) { SetSlimeParts(nftPropertie.parts); }
    // Once for each model. A part without a picture is left out.
    void SetSlimeParts(const NFTParts& parts);
};
