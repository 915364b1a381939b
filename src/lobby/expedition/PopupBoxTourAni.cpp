#include "lobby/expedition/PopupBoxTourAni.h"

#include <algorithm>

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/PopupBox.h"
#include "lobby/roulette/DrawRules.h"
#include "strings/Draws.h"

namespace {

using enum Property;

// The voyage of one animation rank: the ship sails in, a chest of that rank drops onto the island, shakes harder the
// better it is, and bursts open; from rank 4 light pours out behind it.
Clip Voyage(int rank) {
    const float grand = float(rank - 1) / float(PopupBoxTourAni::kAnimations - 1);
    const std::string chest = "Stage/Chests/Chest" + std::to_string(rank);
    const float shake = 4 + 10 * grand;
    Clip clip("Rank" + std::to_string(rank), 2.6f + grand);
    clip.Track("Stage/Ship", X, {{0, -1500}, {0.3f, 0}, {0.82f, 40}, {1, 1700}}, Ease::InOut)
        .Track("Stage/Ship", Y, {{0, 60}, {0.3f, 0}, {0.6f, -20}, {1, -200}})
        .Track(chest, Active, {{0, 1}, {1, 1}}, Ease::Linear)
        .Track(chest, Y, {{0, -900}, {0.34f, -900}, {0.46f, 0}, {0.5f, -30}, {0.54f, 0}}, Ease::In)
        .Track(chest + "/Closed", Active, {{0, 1}, {0.71f, 1}, {0.72f, 0}, {1, 0}}, Ease::Linear)
        .Track(chest + "/Closed", Rotation,
               {{0, 0}, {0.56f, 0}, {0.6f, shake}, {0.63f, -shake}, {0.66f, shake}, {0.69f, -shake}, {0.71f, 0}})
        .Track(chest + "/Open", Active, {{0, 0}, {0.71f, 0}, {0.72f, 1}, {1, 1}}, Ease::Linear)
        .Track(chest + "/Open", Scale, {{0, 1}, {0.72f, 0.7f}, {0.8f, 1.15f}, {0.86f, 1}}, Ease::OutBack)
        .Track("Stage/Glow", Active, {{0, 0}, {0.71f, 0}, {0.72f, 1}, {1, 1}}, Ease::Linear)
        .Track("Stage/Glow", Alpha, {{0, 0}, {0.72f, 0}, {0.8f, 0.5f + 0.5f * grand}, {1, 0.4f + 0.6f * grand}})
        .Track("Stage/Glow", Scale, {{0, 0.3f}, {0.72f, 0.3f}, {0.9f, 0.8f + 0.6f * grand}});
    if (rank >= 4) {
        clip.Track("Stage/Rays", Active, {{0, 0}, {0.73f, 0}, {0.74f, 1}, {1, 1}}, Ease::Linear)
            .Track("Stage/Rays", Alpha, {{0, 0}, {0.74f, 0}, {0.86f, 1}, {1, 1}});
    }
    return clip;
}

AnimatorGraph VoyageGraph() {
    std::vector<Clip> clips{Clip(PopupBoxTourAni::kIdle, 1).Loop()};
    std::vector<Transition> transitions;
    for (int rank = 1; rank <= PopupBoxTourAni::kAnimations; ++rank) {
        clips.push_back(Voyage(rank));
        transitions.push_back(Transition::When("Rank", rank, clips.back().name).From({PopupBoxTourAni::kIdle}));
    }
    return AnimatorGraph(std::move(clips), std::move(transitions));
}

}  // namespace

void PopupBoxTourAni::Build() {
    ui::Nodes chests;
    for (int tier = 1; tier <= kAnimations; ++tier) {
        const std::string art = "UI/Expedition/Chest" + std::to_string(tier);
        chests.push_back(ui::Stack({ui::Image(art).Name("Closed").Size(340),
                                    ui::Image(art + "Open").Name("Open").Size(340).Hidden()})
                             .Name("Chest" + std::to_string(tier))
                             .At(Anchor::Center)
                             .Hidden());
    }
    const ui::Node rays = ui::Image("UI/Roulette/Burst").Size(1000);
    Motion::Spin(*rays.object, 12);
    const ui::Node ship = ui::Image("UI/Expedition/Airship").Size(580, 480);
    Motion::Bob(*ship.object, 16, 1.8f);
    ui::FullScreen(
        *this,
        {
            ui::Backdrop("UI/Expedition/Backdrop"),
            ui::Stack({
                          ui::Stack({rays}).Name("Rays").At(Anchor::Center, {90, 0}).Hidden(),
                          ui::Image("UI/Roulette/Burst").Name("Glow").Size(640).At(Anchor::Center, {90, 20}).Hidden(),
                          ui::Image("UI/Expedition/Island").Size(470, 480).At(Anchor::Center, {0, 220}),
                          ui::Stack(chests).Name("Chests").Size(340).At(Anchor::Center, {90, 40}),
                          ui::Stack({ship}).Name("Ship").At(Anchor::Top, {0, 40}),
                      })
                .Name("Stage")
                .Fill(),
            ui::Button(btSkip, Str::ExpeditionSkip)
                .Muted()
                .At(Anchor::BottomRight, {-50, -40})
                .OnClick(this, &PopupBoxTourAni::OnClickClose),
        });
    anim = &Host().Add<Animator>(VoyageGraph());
    anim->realTime = true;
}

void PopupBoxTourAni::OnStart() {
    UserManager& user = UserManager::Ins();
    std::ranges::sort(user.tourRewardId);
    const int best = DrawRules::BestRank(user.tourRewardId);
    if (best == 1) user.mailCheck = true;
    anim->Play(kIdle);
    anim->SetInt("Rank", DrawRules::TourAnimationRank(best));
    Run(NFTAnimCheck());
}

Routine PopupBoxTourAni::NFTAnimCheck() {
    while (animEndCheck) {
        if (anim->StateName() != kIdle && anim->Progress() >= 0.99f) animEndCheck = false;
        co_await NextFrame();
    }
    co_await NextFrame();
    co_await NextFrame();
    HandOver();
}

void PopupBoxTourAni::OnClickClose() {
    HandOver();
}

void PopupBoxTourAni::HandOver() {
    if (handedOver_) return;
    handedOver_ = true;
    PlayFabManager::Ins().OnGetCatalogItems.Publish(true);
    PopupBox::Ins().Show(PopupBoxType::PopupBoxTourResult, MakeParam(PopupCanvasType::Popup_Top, false));
    CloseSelf();
}
