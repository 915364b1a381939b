#pragma once

#include "platform/animation/Animator.h"
#include "platform/ui/Kit.h"

// The flash of light that greets a top prize. It waits in its idle state until "buyNFT" is set, plays once, and
// removes itself two frames after its animation has ended.
class PrizeCelebration : public Component {
public:
    static constexpr const char* kIdle = "NFT_Buy_ani_Idle";
    static constexpr int kPlay = 5;

    void Build();
    void OnStart() override;

    Ref<Animator> Anim() const { return anim; }

private:
    Routine EndAnim(Ref<Animator> animator);

    Ref<Animator> anim;
    bool animEndCheck = true;
};
