/*
 * Plays the celebration of a bought slime and waits for a tap to close it. One animator graph
 * holds an idle state and a clip for each grade; OnEnable returns to idle and sets the buyNFT
 * number, which picks the clip. A routine then watches the progress frame by frame and turns the
 * touch panel on near the end. The grade and the slime are read from UserManager, so the grade
 * must be stored there before this object is activated. The tap publishes OnFinishAnim and
 * switches the object off.
 */
#include "economy/market/NFTBUY_Effect.h"

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "economy/slime/SlimeLook.h"
#include "platform/animation/Motion.h"
#include "strings/Market.h"
#include "strings/Nft.h"

namespace {

// Rarer grades take longer, spin their rays further and burst bigger.
Clip GradeClip(int grade) {
    // Grade 1 gives 1.12 and grade 4 gives 1.48, so the ring ends at a scale of about 2.46 or
    // 3.26.
    const float burst = 1.0f + 0.12f * float(grade);
    // The length is 2.3 for grade 1 and 2.9 for grade 3. The name must differ from kIdleState,
    // because NFTAnimCheck takes every other state for a grade clip.
    return Clip("NFT_Buy_" + EnumName(ENFTSlimeGrade(grade)), 2.0f + 0.3f * float(grade))
        .Track("Orb", Property::Scale, {{0, 0.3f}, {0.3f, 1.1f}, {0.42f, 0.9f}, {0.5f, 1.4f}, {0.56f, 0}}, Ease::InOut)
        .Track("Orb", Property::Rotation, {{0, 0}, {0.1f, -8}, {0.2f, 8}, {0.3f, -10}, {0.4f, 10}, {0.5f, 0}})
        .Track("Flash", Property::Alpha, {{0, 0}, {0.5f, 0}, {0.56f, 1}, {0.75f, 0}})
        .Track("Ring", Property::Scale, {{0, 0}, {0.52f, 0.2f}, {0.8f, 2.2f * burst}}, Ease::Out)
        .Track("Ring", Property::Alpha, {{0, 0}, {0.52f, 1}, {0.8f, 0}})
        .Track("Rays", Property::Alpha, {{0, 0}, {0.52f, 0}, {0.65f, 1}})
        .Track("Rays", Property::Rotation, {{0, 0}, {1, -90.0f * float(grade)}}, Ease::Linear)
        .Track("Rays", Property::Scale, {{0, 0.5f}, {0.65f, burst}})
        .Track("Slime", Property::Scale, {{0, 0}, {0.54f, 0}, {0.72f, 1}}, Ease::OutBack)
        .Track("Banner", Property::Alpha, {{0, 0}, {0.7f, 0}, {0.85f, 1}})
        .Track("Banner", Property::Y, {{0, 40}, {0.7f, 40}, {0.85f, 0}}, Ease::OutBack);
}

// Built on the first call and then shared as a constant by every effect, so nothing that belongs
// to one purchase may be stored in it.
const AnimatorGraph& Graph() {
    static const AnimatorGraph graph = [] {
        // Idle keeps the slime at scale zero and the rays, ring, flash and banner transparent, so
        // the result stays hidden until a grade clip starts.
        std::vector<Clip> clips{Clip(NFTBUY_Effect::kIdleState, 0.2f)
                                    .Loop()
                                    .Track("Slime", Property::Scale, {{0, 0}})
                                    .Track("Rays", Property::Alpha, {{0, 0}})
                                    .Track("Ring", Property::Alpha, {{0, 0}})
                                    .Track("Flash", Property::Alpha, {{0, 0}})
                                    .Track("Banner", Property::Alpha, {{0, 0}})};
        std::vector<Transition> transitions;
        // Grades count from 1, and each transition leaves from idle only. A new number set while a
        // grade clip plays therefore matches no transition, and a replay has to pass through idle
        // first.
        for (int grade = 1; grade <= SlimeLook::kGradeCount; ++grade) {
            clips.push_back(GradeClip(grade));
            transitions.push_back(
                Transition::When("buyNFT", grade, clips.back().name).From({NFTBUY_Effect::kIdleState}));
        }
        return AnimatorGraph(std::move(clips), std::move(transitions));
    }();
    return graph;
}

}  // namespace

void NFTBUY_Effect::Build() {
    const ui::Node slime = ui::View<SlimeImageSet>(SlimeImageSet::Style{.background = false, .breathes = true})
                               .Bind(slimeImageSet)
                               .Size(420);
    const ui::Node banner = ui::Column({ui::Outlined(Str::NftPurchaseDone).FontSize(44).Wrap().MaxWidth(900)})
                                .Name("Banner")
                                .Background(ui::Skin("Button", Tone::Purple))
                                .Padding(60, 18, 60, 30);
    const ui::Node hint = ui::Outlined(Str::MarketTapToContinue).FontSize(34).At(Anchor::Bottom, {0, -60});
    Motion::Pulse(*hint.object, 0.06f, 1.2f);
    const ui::Node touch =
        ui::Tappable({hint}).Bind(objTouchPanel).Overlay().Still().OnClick(this, &NFTBUY_Effect::OnClickClose);
    // The names given here are the ones the clips' tracks address, so renaming a node means
    // renaming its tracks too. The slime view sits in a stack of its own, and the clip scales that
    // stack.
    ui::FullScreen(*this, {
                              ui::Solid(Palette::Ink.WithAlpha(0.75f)).Fill().BlockInput(),
                              ui::Image("Effect/Sprite/Rays").Name("Rays").Size(1100),
                              ui::Image("Effect/Sprite/Ring").Name("Ring").Size(500),
                              ui::Image("Effect/Sprite/Glow").Name("Orb").Size(360),
                              ui::Stack({slime}).Name("Slime"),
                              ui::Image("Effect/Sprite/Glow").Name("Flash").Size(1400),
                              banner.At(Anchor::Center, {0, 330}),
                              touch,
                          });
    anim = Host().Add<Animator>(Graph());
}

void NFTBUY_Effect::OnEnable() {
    UserManager& user = UserManager::Ins();
    // Idle has to come before the number is set below: after an earlier purchase the animator may
    // still stand in a grade clip, which no transition leaves.
    anim->Play(kIdleState);
    animEndCheck = true;
    objTouchPanel->SetActive(false);
    slimeImageSet->Clear();
    // The slime is looked up when the delay ends, not when it starts. If no bought slime is stored
    // by then, the image set stays cleared.
    After(0.3, [this] {
        if (const auto& bought = UserManager::Ins().buyNFTProperty) slimeImageSet->Init(*bought);
    });
    // A grade without an animation of its own plays the plainest, so that the effect can always be closed.
    anim->SetInt("buyNFT", std::clamp(user.buyNFTGrade, 1, SlimeLook::kGradeCount));
    Run(NFTAnimCheck(Ref(this)));
}

Routine NFTBUY_Effect::NFTAnimCheck(Ref<NFTBUY_Effect> effect) {
    // The reference is tested again after each frame, so the routine ends by itself if the effect
    // is gone.
    while (effect && effect->animEndCheck) {
        const Animator& animator = *effect->anim;
        // Progress counts only outside idle, since the looping idle clip would otherwise near its
        // own end and let the player close the effect before the celebration had begun.
        if (animator.StateName() != kIdleState && animator.Progress() >= 0.99f) {
            effect->animEndCheck = false;
            effect->objTouchPanel->SetActive(true);
            co_await NextFrame();
            co_return;
        }
        co_await NextFrame();
    }
}

void NFTBUY_Effect::OnClickClose() {
    // The market answers this with the purchase notice, and reads the sale list again once that
    // notice is confirmed.
    PlayFabManager::Ins().OnFinishAnim.Publish(true);
    Host().SetActive(false);
}
