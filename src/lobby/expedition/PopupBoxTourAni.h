#pragma once

#include "core/popup/PopupBoxBase.h"
#include "platform/animation/Animator.h"

// The airship's voyage after a start: one of five animations, the grander the better the best rank won, and then the
// result. Skipping goes to the result at once; either way the result opens exactly once.
class PopupBoxTourAni : public PopupBoxBase {
public:
    static constexpr const char* kIdle = "PopupBoxTourAni_Idle";
    static constexpr int kAnimations = 5;

    void Build() override;
    void OnStart() override;
    // The voyage ends by itself or by its skip button, and the expedition screen waits under it for the result.
    bool TakeBackKey() override { return true; }

    void OnClickClose();
    int AnimationRank() const { return anim->GetInt("Rank"); }

private:
    Routine NFTAnimCheck();
    void HandOver();

    Ref<Animator> anim;
    bool animEndCheck = true;
    bool handedOver_ = false;
    WIDGET(Button, btSkip);
};
