/*
 * Answers the arena's overview, opponent refresh and ranking requests, and registers all arena
 * functions. The list of offered opponents is stored with the player's team, and StartArena
 * accepts only an opponent on that list, so a newly chosen list is saved before it is answered.
 */
#include "local/backend/functions/arena/ArenaFunctions.h"

#include "local/backend/AdRewards.h"
#include "local/backend/functions/Features.h"
#include "local/backend/functions/arena/Opponents.h"
#include "local/backend/functions/arena/SlimeStore.h"

namespace local {
namespace {

constexpr int kRankingLength = 100;

// Offers the stored opponents again as long as enough of them remain, so asking repeatedly does
// not give a free refresh. A finished battle clears the list, and the next call then chooses anew.
void GetArenaInfo(Call& call) {
    Teams teams(call);
    Team team = teams.OfPlayer(call.player.Id());
    std::vector<ArenaPartyInfo> opponents = OfferedParties(call, team);
    if (opponents.size() < kOfferedOpponents) {
        team.opponents = ChooseOpponents(call, team);
        // Without this save the client would be shown opponents that StartArena refuses as gone.
        teams.Save(team);
        opponents = OfferedParties(call, team);
    }
    const ArenaPartyInfo party = teams.Party(team);
    call.Answer("ArenaInfo", teams.Standing(team));
    call.Answer("ArenaRecord", std::map<std::string, int>{{"Tier", party.Tier}, {"Rank", party.Rank}});
    call.Answer("OpponentInfos", opponents);
    call.Answer("PartyInfo", party);
    call.Answer("IsInspection", IsArenaClosed(call));
}

// Payment comes first, by a watched ad or in sapphires, so a refusal ends the request before the
// opponents change.
void RefreshArenaOpponent(Call& call) {
    if (call.Param<bool>("isAds")) {
        PUserInfo info = call.player.UserInfo();
        // At the very moment the wait ends it is still too early. This is checked before the ad
        // reward is taken, so an early request does not use one up.
        Require(call.now > VideoRefreshWaitEnd(info), kTooEarly);
        AdRewards(call).Take(call.player.Id());
        info.arenaPlayAdsTime = call.now;
        call.player.SetUserInfo(info);
        call.Answer("UserInfo", info);
    } else {
        call.player.Spend(ECurrency::SA, kOpponentRefreshFee);
    }
    Teams teams(call);
    Team team = teams.OfPlayer(call.player.Id());
    team.opponents = ChooseOpponents(call, team);
    teams.Save(team);
    call.Answer("RefreshInfos", OfferedParties(call, team));
    // Answered for both ways of paying; after an ad it is simply the unchanged balance.
    call.Answer("Balance", call.player.Balance(ECurrency::SA));
}

void GetArenaRanking(Call& call) {
    const Teams teams(call);
    std::vector<ArenaPartyInfo> parties;
    for (const Team& team : teams.Ranking(kRankingLength)) parties.push_back(teams.Party(team));
    call.Answer("RankingInfos", parties);
}

}  // namespace

// The tables of slimes and teams are added here because the battle functions use them too; those
// add only their own tables for battles and logs.
void RegisterArenaFunctions(Functions& functions) {
    SlimeStore::AddTables(functions);
    Teams::AddTables(functions);
    AddArenaFunction(functions, EServerFunction::GetArenaInfo, GetArenaInfo);
    AddArenaFunction(functions, EServerFunction::RefreshArenaOpponent, RefreshArenaOpponent);
    AddArenaFunction(functions, EServerFunction::GetArenaRanking, GetArenaRanking);
    RegisterBattleFunctions(functions);
    RegisterBuffFunctions(functions);
    RegisterPartyFunctions(functions);
    RegisterSeasonFunctions(functions);
}

}  // namespace local
