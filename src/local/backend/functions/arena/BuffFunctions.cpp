/*
 * Handles the requests that read, open, redraw and lock the buffs of a player's arena team. The
 * handlers that change something load a copy of the team, check the request, take the fee if there
 * is one, change the copy and write it back with Save. Only then do they answer, with the buffs as
 * they were saved.
 */
#include "local/backend/functions/arena/ArenaFunctions.h"
#include "local/backend/functions/arena/Draws.h"
#include "platform/base/Lists.h"
#include "strings/Arena.h"

namespace local {
namespace {

const ServerCode kAllBuffsOpen{510, Str::ArenaAllBuffsOpen};
const ServerCode kNoBuffToDraw{511, Str::ArenaNoBuffToDraw};
const ServerCode kBuffFeeChanged{512, Str::ArenaBuffFeeChanged};

// The buff screen takes the fee that it showed off the balance that it shows, so a fee is charged only when the
// request names the table's currency and amount. Any other fee, stale or made up, pays for nothing.
void RequireShownFee(Call& call, std::string_view parameter, ECurrency currency, int fee) {
    const auto shownCurrency = call.Param<ECurrency>("currencyType");
    const int shownFee = call.Param<int>(parameter);
    Require(shownCurrency == currency && shownFee == fee, kBuffFeeChanged);
}

ArenaBuffInfo NewBuff(Call& call, int slot) {
    ArenaBuffInfo buff = DrawBuff(call.tables, Random::Source(), slot);
    buff.PlayFabId = call.player.Id();
    buff.UpdateDate = call.now;
    return buff;
}

void GetArenaBuffInfo(Call& call) {
    call.Answer("ArenaBuffInfo", Teams(call).OfPlayer(call.player.Id()).buffs);
}

void OpenArenaBuff(Call& call) {
    Team team = Teams(call).OfPlayer(call.player.Id());
    Require(Count(team.buffs) < kBuffSlots, kAllBuffsOpen);
    // The fee depends on the buffs that the team already has, so it is looked up before the new
    // one is added.
    const ArenaBuffOpen& fee = Found(FindOpenFee(call.tables.Rows<ArenaBuffOpen>(), team.buffs), kAllBuffsOpen);
    RequireShownFee(call, "openFee", fee.CurrencyType, fee.BuffOpenFee);
    call.player.Spend(fee.CurrencyType, fee.BuffOpenFee);
    // Slots count from 1: with two buffs open, the next one goes into slot 3.
    const int slot = Count(team.buffs) + 1;
    team.buffs.push_back(NewBuff(call, slot));
    // A bonus slot comes free with the slot before it, so one payment can add two buffs.
    if (IsBonusSlot(slot + 1)) team.buffs.push_back(NewBuff(call, slot + 1));
    Teams(call).Save(team);
    call.Answer("BuffInfos", team.buffs);
}

void RestoreArenaBuff(Call& call) {
    Team team = Teams(call).OfPlayer(call.player.Id());
    // With every buff locked, or none open, a redraw would change nothing, so it is refused before
    // the fee is taken.
    Require(FindBy(team.buffs, &ArenaBuffInfo::Lock, false), kNoBuffToDraw);
    const ArenaBuffLock& fee = Found(FindRestoreFee(call.tables.Rows<ArenaBuffLock>(), team.buffs), kBadRequest);
    RequireShownFee(call, "restoreFee", fee.CurrencyType, fee.BuffRestoreFee);
    call.player.Spend(fee.CurrencyType, fee.BuffRestoreFee);
    for (ArenaBuffInfo& buff : team.buffs) {
        // The new buff takes over the slot of the old one, while locked buffs stay as they are.
        if (!buff.Lock) buff = NewBuff(call, buff.Slot);
    }
    Teams(call).Save(team);
    call.Answer("BuffInfos", team.buffs);
}

void LockBuff(Call& call) {
    Team team = Teams(call).OfPlayer(call.player.Id());
    // This refers into the team's own list, so the changes below are part of what Save writes.
    ArenaBuffInfo& buff = Found(FindBy(team.buffs, &ArenaBuffInfo::Slot, call.Param<int>("Slot")), kBadRequest);
    // The request does not say which state it wants, so sending it twice brings the old one back.
    buff.Lock = !buff.Lock;
    buff.UpdateDate = call.now;
    Teams(call).Save(team);
    call.Answer("BuffInfo", buff);
}

}  // namespace

void RegisterBuffFunctions(Functions& functions) {
    functions.Add(EServerFunction::GetArenaBuffInfo, GetArenaBuffInfo);
    functions.Add(EServerFunction::OpenArenaBuff, OpenArenaBuff);
    functions.Add(EServerFunction::RestoreArenaBuff, RestoreArenaBuff);
    functions.Add(EServerFunction::LockBuff, LockBuff);
}

}  // namespace local
