#include "lobby/expedition/PopupBoxTourResult.h"

#include <algorithm>

#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "lobby/roulette/DrawRules.h"
#include "lobby/roulette/PrizeCelebration.h"
#include "lobby/roulette/RouletteResultContent.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "strings/Common.h"
#include "strings/Draws.h"

void PopupBoxTourResult::Build() {
    ui::Dialog(*this, Str::DrawPrizesTitle,
               {
                   PrizeGrid(ScrollContent, Count(UserManager::Ins().tourRewardId)),
                   ui::Button(btOk, Str::Yes).OnClick(this, &PopupBoxTourResult::CloseSelf),
               })
        .Gap(30)
        .MinSize(900, 0);
}

void PopupBoxTourResult::OnStart() {
    UserManager& user = UserManager::Ins();
    std::ranges::sort(user.tourRewardId);
    for (int i = 0; i < Count(user.tourRewardId); ++i) {
        const ui::Node entry = ui::Stack({}).Name("Prize" + std::to_string(i)).Into(*ScrollContent);
        TourResultContent& content = entry.object->Add<TourResultContent>();
        content.Build(0.08f * float(std::min(i, 12)));
        const PrizeData* row = DrawRules::FindPrize(user.tourDatas, user.tourRewardId[i]);
        if (row) Log::Info("TourResult : {0}, TourResult Rank: {1}", row->RewardId, row->Rank);
        content.InitData(row);
        objRouletteContent = entry.object;
    }
    if (DrawRules::TourCelebrates(DrawRules::BestRank(user.tourRewardId))) {
        const ui::Node effect = ui::View<PrizeCelebration>().Name("slimeStoneEffect").Overlay().Into(Host());
        effect.object->SetSiblingIndex(0);
        effect.object->Require<PrizeCelebration>().Anim()->SetInt("buyNFT", PrizeCelebration::kPlay);
    }
}

void PopupBoxTourResult::Close() {
    UserManager& user = UserManager::Ins();
    user.tourRewardId.clear();
    PlayFabManager::Ins().OnFinishAnim.Publish(true);
}
