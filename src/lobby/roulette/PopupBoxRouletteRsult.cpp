/*
 * Shows the ranks held in `UserManager::RouletteRewardId` as a grid of prizes. `Build` sizes the
 * grid from their count and `OnStart` adds the entries, so the ranks must be in place before the
 * popup is built and stay until `Close` clears them.
 */
#include "lobby/roulette/PopupBoxRouletteRsult.h"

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

void PopupBoxRouletteRsult::Build() {
    ui::Dialog(*this, Str::DrawPrizesTitle,
               {
                   PrizeGrid(ScrollContent, Count(UserManager::Ins().RouletteRewardId)),
                   ui::Button(btOk, Str::Yes).OnClick(this, &PopupBoxRouletteRsult::CloseSelf),
               })
        .Gap(30)
        .MinSize(900, 0);
}

void PopupBoxRouletteRsult::OnStart() {
    const UserManager& user = UserManager::Ins();
    const std::vector<int>& ranks = user.RouletteRewardId;
    for (int i = 0; i < Count(ranks); ++i) {
        const ui::Node entry = ui::Stack({}).Name("Prize" + std::to_string(i)).Into(*ScrollContent);
        RouletteResultContent& content = entry.object->Add<RouletteResultContent>();
        // Each entry springs up 0.08 s after the one before, up to index 12: entry 5 waits 0.4 s,
        // and entry 12 and all later ones 0.96 s, so a long list doesn't keep the player waiting.
        content.Build(0.08f * float(std::min(i, 12)));
        const PrizeData* row = DrawRules::FindPrize(user.rouletteDatas, ranks[i]);
        if (row) {
            // The downcast holds because the row was found in `rouletteDatas`, whose rows are
            // `RouletteData`.
            _rouletteDataList.push_back(static_cast<const RouletteData&>(*row));
            Log::Info("RoulletResult : {0}, RoulletResult Rank: {1}", row->RewardId, row->Rank);
        }
        // Runs for a null row too, so a rank that the table lacks still gets its entry.
        content.InitData(row);
        objRouletteContents.push_back(entry.object);
    }
    if (DrawRules::RouletteCelebrates(ranks)) {
        const ui::Node effect = ui::View<PrizeCelebration>().Name("slimeStoneEffect").Overlay().Into(Host());
        effect.object->SetSiblingIndex(0);
        // Starts the effect. Without it the effect would stay idle, fully transparent, and never
        // remove itself.
        effect.object->Require<PrizeCelebration>().Anim()->SetInt("buyNFT", PrizeCelebration::kPlay);
    }
}

void PopupBoxRouletteRsult::Close() {
    UserManager& user = UserManager::Ins();
    user.RouletteRewardId.clear();
    user.LoadingSetActive(true);
    PlayFabManager::Ins().GetUserInventory();
}
