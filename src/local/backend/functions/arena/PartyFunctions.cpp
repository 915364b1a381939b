/*
 * Lets a player list, rent, extend and discharge slimes and choose which of them fight in the
 * arena. SlimeStore keeps the slimes and the team keeps only the ids of the chosen ones, so a
 * change to the former can leave ids behind that no longer fight. TidyParty clears those out after
 * a discharge and before an extension.
 */
#include <array>

#include "local/backend/functions/arena/ArenaFunctions.h"
#include "local/backend/functions/arena/Draws.h"
#include "local/backend/functions/arena/SlimeStore.h"
#include "platform/base/Lists.h"
#include "strings/Arena.h"

namespace local {
namespace {

const ServerCode kRentalLimit{500, Str::RentalLimitReached};
const ServerCode kRentalExpired{501, Str::ArenaRentalRanOut};

// By `ENFTSlimeGrade`.
constexpr std::array kRentalGradeWeights{0, 70, 25, 5};

// Forgets the members that can no longer fight, and gives the party that is left.
ArenaPartyInfo TidyParty(Call& call) {
    Teams teams(call);
    Team team = teams.OfPlayer(call.player.Id());
    ArenaPartyInfo party = teams.Party(team);
    // The party lacks the unfit members, so an id that is not found there leaves the team.
    std::erase_if(team.slimeIds, [&](int id) { return !FindBy(party.ArenaSlimeInfos, &ArenaSlimeInfo::Id, id); });
    teams.Save(team);
    return party;
}

void GetSlimeInfos(Call& call) {
    call.Answer("SlimeInfos", SlimeStore(call, call.player.Id()).All());
}

void SetArenaParty(Call& call) {
    const auto ids = call.Param<std::vector<int>>("Ids");
    Require(!ids.empty() && Count(ids) <= ArenaPartyInfo::kMaxSlimes, kBadCount);
    const SlimeStore store(call, call.player.Id());
    for (const int id : ids) {
        // The ids 4, 7, 4 fail here, since 4 counts twice.
        Require(std::ranges::count(ids, id) == 1, kBadRequest);
        // Get also turns away an id that is not among the player's slimes.
        Require(!store.HasExpired(store.Get(id)), kRentalExpired);
    }
    Teams teams(call);
    Team team = teams.OfPlayer(call.player.Id());
    team.slimeIds = ids;
    teams.Save(team);
    call.Answer("ArenaPartyInfo", teams.Party(team));
}

void RentSlime(Call& call) {
    SlimeStore store(call, call.player.Id());
    // Expired rentals still count until they are discharged, because All lists them too.
    Require(std::ranges::count(store.All(), true, &ArenaSlimeInfo::Rental) < kMaxRentedSlimes, kRentalLimit);
    call.Answer("Balance", call.player.Spend(ECurrency::SS, call.tables.First<ConstValue>().LoanFee));
    // The weights add up to 100, so grade 1 has a chance of 70 in 100.
    const int grade = Random::Source().Weighted(kRentalGradeWeights);
    store.Rent(DrawNfts(call.tables, Random::Source(), grade, 1).at(0).uid);
}

void ExtendSlime(Call& call) {
    SlimeStore store(call, call.player.Id());
    // The parameter holds an id, not a whole slime.
    ArenaSlimeInfo slime = store.Get(call.Param<int>("SlimeInfo"));
    Require(slime.Rental, kBadRequest);
    Require(store.HasExpired(slime), kTooEarly);
    // The client shows the party without this slime, so it must not slip back in unseen.
    TidyParty(call);
    call.Answer("Balance", call.player.Spend(ECurrency::SS, call.tables.First<ConstValue>().ExtendSlimeFee));
    // The new term starts now, not at the end of the old one.
    slime.RentalDate = call.now;
    store.Save(slime);
    call.Answer("SlimeInfo", slime);
}

void DischargeSlime(Call& call) {
    // The slime has to go first, so that TidyParty misses it and drops its id.
    SlimeStore(call, call.player.Id()).Discharge(call.Param<int>("Id"));
    call.Answer("PartyInfo", TidyParty(call));
}

}  // namespace

void RegisterPartyFunctions(Functions& functions) {
    functions.Add(EServerFunction::GetSlimeInfos, GetSlimeInfos);
    functions.Add(EServerFunction::RentSlime, RentSlime);
    AddArenaFunction(functions, EServerFunction::SetArenaParty, SetArenaParty);
    AddArenaFunction(functions, EServerFunction::ExtendSlime, ExtendSlime);
    AddArenaFunction(functions, EServerFunction::DischargeSlime, DischargeSlime);
}

}  // namespace local
