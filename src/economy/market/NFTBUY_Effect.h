#pragma once

#include "economy/slime/SlimeImageSet.h"
#include "platform/animation/Animator.h"

// The celebration of a purchase, over the whole market: the animation of the bought slime's grade, the slime drawn a
// moment after it starts, and a tap to close it once the animation has nearly ended. Closing tells the market.
class NFTBUY_Effect : public Component {
public:
    static constexpr const char* kIdleState = "NFT_Buy_ani_Idle";

    void Build();
    void OnEnable() override;
    void OnClickClose();

private:
    static Routine NFTAnimCheck(Ref<NFTBUY_Effect> effect);

    Ref<Animator> anim;
    WIDGET(SlimeImageSet, slimeImageSet);
    WIDGET(GameObject, objTouchPanel);
    bool animEndCheck = false;
};
