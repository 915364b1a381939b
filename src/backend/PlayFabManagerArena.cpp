/*
 * Sends the arena and slime requests and stores their answers in UserManager. Each request builds
 * a CloudCall whose steps take single keys of the answer, and its outcome goes out on the
 * request's own subject. Parties shown or fought with are stored as sent and then put through the
 * stat build in place. Unbuilt copies of the own party's slimes go to saveMySlimeInfos beside it,
 * and a change of buffs builds the party anew from them.
 */
#include "backend/CloudCall.h"
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"

using namespace answer;

// The stat build must not run twice on a slime, so each step builds only what its own key delivered.
namespace {

// Becomes the arenaStart argument of the stat build; only the two parties of StartArenaReq are
// built for battle.
enum class Build { ForDisplay, ForBattle };

void BuildParty(ArenaPartyInfo& party, const Json& sent, Build build) {
    // A missing buff list is only logged, and the build still runs.
    if (sent["ArenaBuffInfos"].IsNull()) Log::Error("The party of {0} has no buff list", party.PlayFabId);
    PlayFabManager::InGameSetNFTSlimeInfo(party, build == Build::ForBattle);
}

Step StoreParty(std::string_view key, ArenaPartyInfo& target, Build build) {
    // The same key is read twice, as the record to store and as the raw JSON in which BuildParty
    // looks for the buff list. Without a party the target keeps its old value. The target is held
    // by reference until the answer comes, so it must be a lasting member and not a local.
    return Read<ArenaPartyInfo, Json>({key, key}, [&target, build](auto party, const auto& sent) {
        if (!party) return;
        target = std::move(*party);
        BuildParty(target, *sent, build);
    });
}

Step StoreParties(std::string_view key, std::vector<ArenaPartyInfo>& target) {
    return Read<std::vector<ArenaPartyInfo>, Json>({key, key}, [&target](auto parties, const auto& sent) {
        if (!parties) return;
        target = std::move(*parties);
        // Party i belongs to element i of the raw array, so the conversion must keep the order and
        // number of the elements.
        for (size_t i = 0; i < target.size(); ++i) BuildParty(target[i], sent->AsArray().at(i), Build::ForDisplay);
    });
}

std::vector<ArenaSlimeInfo> Clones(const std::vector<ArenaSlimeInfo>& slimes) {
    std::vector<ArenaSlimeInfo> clones;
    for (const ArenaSlimeInfo& slime : slimes) clones.push_back(slime.Clone());
    return clones;
}

// Goes with every answer that replaces the own party: a change of buffs starts again from these copies.
Step SaveUnbuiltSlimes(std::string_view key) {
    // Takes the party from the answer and not from arenaMyPartyInfo, whose slimes are built in
    // place by StoreParty. Its position before or after StoreParty in a list of steps therefore
    // does not matter.
    return Use<ArenaPartyInfo>(
        key, [](const ArenaPartyInfo& party) { UserManager::Ins().saveMySlimeInfos = Clones(party.ArenaSlimeInfos); });
}

void ApplyBuffs(std::vector<ArenaBuffInfo> buffs) {
    UserManager& user = UserManager::Ins();
    // Copied here and moved in the next line; the other way round this list would get what the
    // move left behind.
    user.arenaBuffInfoList = buffs;
    user.arenaMyPartyInfo.ArenaBuffInfos = std::move(buffs);
    // The build works on fresh clones, so saveMySlimeInfos stays unbuilt for the next change.
    // Building on the party's present slimes would add the new buffs to stats that already contain
    // the old ones.
    user.arenaMyPartyInfo.ArenaSlimeInfos = Clones(user.saveMySlimeInfos);
    PlayFabManager::InGameSetNFTSlimeInfo(user.arenaMyPartyInfo, false);
}

void ChangeBuffs(EServerFunction function, ECurrency currency, Json::Member fee, const Subject<bool>& subject) {
    // Opening and restoring differ only in the function, the name of the fee and the subject. The
    // fee comes as a whole member because its key differs too, "openFee" or "restoreFee".
    CloudCall(function,
              {param::ServerType(), param::UserNumber(), {"currencyType", EnumName(currency)}, std::move(fee)})
        .Reports(subject)
        .Send({Use<std::vector<ArenaBuffInfo>>("BuffInfos", ApplyBuffs)});
}

void SetUpLog(ArenaBattleLogDB& log) {
    // A log's parties get their parts from the metadata table but do not go through the stat
    // build.
    PlayFabManager::NFTPartsSet(log.GameData.myPartyInfo, TitleTable<NFTMetaData>());
    PlayFabManager::NFTPartsSet(log.GameData.opponentPartyInfo, TitleTable<NFTMetaData>());
}

}  // namespace

void PlayFabManager::GetArenaInfoReq() {
    UserManager& user = UserManager::Ins();
    CloudCall(EServerFunction::GetArenaInfo, {param::ServerType()})
        .Reports(OnGetArenaInfoAck)
        .Send({Use<ArenaInfo>("ArenaInfo", [&user](const ArenaInfo& info) { user.arenaInfo = info.Standing(); }),
               Store("ArenaRecord", user.arenaRecord), Store("IsInspection", user.arenaIsInspection),
               StoreParties("OpponentInfos", user.opponentInfosPartyInfoList), SaveUnbuiltSlimes("PartyInfo"),
               StoreParty("PartyInfo", user.arenaMyPartyInfo, Build::ForDisplay)});
}

void PlayFabManager::SetArenaPartyReq(const std::vector<int>& arenaMyTeamInfo) {
    // The ids travel as JSON text, not as a JSON array.
    CloudCall(EServerFunction::SetArenaParty, {param::ServerType(), {"Ids", ToJsonText(arenaMyTeamInfo)}})
        .Reports(OnSetArenaPartyAck)
        .Send({SaveUnbuiltSlimes("ArenaPartyInfo"),
               StoreParty("ArenaPartyInfo", UserManager::Ins().arenaMyPartyInfo, Build::ForDisplay)});
}

void PlayFabManager::RefreshArenaOpponentReq(bool isAds) {
    UserManager& user = UserManager::Ins();
    // The answer leaves the own party alone, so no unbuilt copies are saved here.
    CloudCall(EServerFunction::RefreshArenaOpponent, {{"isAds", isAds}, param::ServerType(), param::UserNumber()})
        .Reports(OnRefreshArenaOpponentAck)
        .Send({StoreParties("RefreshInfos", user.opponentInfosPartyInfoList), Store("UserInfo", user.userInfo),
               StoreBalance("Balance", ECurrency::SA)});
}

void PlayFabManager::StartArenaReq(const std::string& playfabID, bool isAds) {
    UserManager& user = UserManager::Ins();
    CloudCall(EServerFunction::StartArena, {{"Opponent", playfabID}, {"isAds", isAds}})
        .Reports(OnStartArenaAck)
        .Send({StoreParty("OpponentPartyInfo", user.opponentInfosPartyInfo, Build::ForBattle),
               SaveUnbuiltSlimes("MyPartyInfo"), StoreParty("MyPartyInfo", user.arenaMyPartyInfo, Build::ForBattle)});
}

void PlayFabManager::EndArenaReq(EArenaBattleResult arenaBattleResult) {
    UserManager& user = UserManager::Ins();
    // The battle's outcome is stored as sent in members of its own. arenaMyPartyInfo and arenaInfo
    // keep their values from before the battle until another request replaces them.
    CloudCall(EServerFunction::EndArena, {{"EndType", int(arenaBattleResult)},
                                          {"GameData", ToJsonText(user.arenaIngameData)},
                                          param::ServerType(),
                                          param::DeviceId()})
        .Reports(OnEndArenaAck)
        .Send({Store("PartyInfo", user.arenaEndMyPartyInfo), Store("ArenaInfo", user.arenaEndInfo),
               Store("BattleReward", user.battleReward), Store("BonusReward", user.bonusReward),
               Store("ResultScore", user.rpPlus)});
}

void PlayFabManager::GetArenaRankingReq() {
    CloudCall(EServerFunction::GetArenaRanking)
        .LoggedAs("OnGetArenaRankingAck")
        .Reports(OnGetArenaRankingAck)
        .Send({StoreParties("RankingInfos", UserManager::Ins().rankingInfo)});
}

void PlayFabManager::GetArenaBattleLogReq() {
    const auto store = [](std::vector<ArenaBattleLogDB> logs) {
        // The logs are set up before the move, so UserManager does not hold one without its parts.
        for (ArenaBattleLogDB& log : logs) SetUpLog(log);
        UserManager::Ins().arenaBattleLogDB = std::move(logs);
    };
    CloudCall(EServerFunction::GetArenaBattleLog)
        .LoggedAs("OnGetArenaBattleLogAck")
        .Reports(OnGetArenaBattleLogAck)
        .Send({Use<std::vector<ArenaBattleLogDB>>("LogInfos", store)});
}

void PlayFabManager::GetArenaDetailLogReq(int Id) {
    const auto store = [](ArenaBattleLogDB log) {
        SetUpLog(log);
        UserManager::Ins().arenaBattleDetailLogDB = std::move(log);
    };
    CloudCall(EServerFunction::GetArenaDetailLog, {{"Id", Id}})
        .Reports(OnGetArenaDetailLogAck)
        .Send({Use<ArenaBattleLogDB>("LogInfo", store)});
}

void PlayFabManager::GetArenaSeasonHistoryReq() {
    CloudCall(EServerFunction::GetArenaSeasonHistory)
        .Reports(OnGetArenaSeasonHistoryAck)
        .Send({Store("Infos", UserManager::Ins().arenaSeasonHistory)});
}

void PlayFabManager::GetArenaBuffInfoReq() {
    UserManager& user = UserManager::Ins();
    // Refreshes only the separate buff list; the party's own list and its built stats stay as they
    // are, unlike in ApplyBuffs.
    CloudCall(EServerFunction::GetArenaBuffInfo, {{"PlayFabId", user.userNumber}})
        .Reports(OnGetArenaBuffInfoAck)
        .Send({Store("ArenaBuffInfo", user.arenaBuffInfoList)});
}

void PlayFabManager::OpenArenaBuffReq(ECurrency currencyType, int openFee) {
    ChangeBuffs(EServerFunction::OpenArenaBuff, currencyType, {"openFee", openFee}, OnGetOpenArenaBuffAck);
}

void PlayFabManager::RestoreArenaBuffReq(ECurrency currencyType, int restoreFee) {
    ChangeBuffs(EServerFunction::RestoreArenaBuff, currencyType, {"restoreFee", restoreFee}, OnRestoreArenaBuffAck);
}

void PlayFabManager::LockBuffReq(int slot) {
    const auto copyLock = [](const ArenaBuffInfo& sent) {
        UserManager& user = UserManager::Ins();
        // ApplyBuffs puts the buffs into both lists, so a lock has to be changed in both. The slot
        // comes from the answer, and a list without that slot is left as it is. Only the lock is
        // copied, so the stats are not built again.
        for (auto* buffs : {&user.arenaBuffInfoList, &user.arenaMyPartyInfo.ArenaBuffInfos}) {
            if (ArenaBuffInfo* buff = FindBy(*buffs, &ArenaBuffInfo::Slot, sent.Slot)) buff->Lock = sent.Lock;
        }
    };
    CloudCall(EServerFunction::LockBuff, {{"Slot", slot}})
        .Reports(OnLockBuffAck)
        .Send({Use<ArenaBuffInfo>("BuffInfo", copyLock)});
}

void PlayFabManager::GetSlimeInfoReq() {
    const auto store = [](std::vector<ArenaSlimeInfo> slimes) {
        // This form builds with the buffs of the own party as they are when the answer arrives; a
        // later change of buffs does not reach MySlimeInfos through ApplyBuffs.
        InGameSetNFTSlimeInfo(slimes);
        UserManager::Ins().MySlimeInfos = std::move(slimes);
    };
    CloudCall(EServerFunction::GetSlimeInfos, {param::ServerType()})
        .LoggedAs("GetSlimeInfoAck")
        .Reports(OnGetSlimeInfoAck)
        .Send({Use<std::vector<ArenaSlimeInfo>>("SlimeInfos", store)});
}

void PlayFabManager::RentSlimeReq() {
    // The subject carries the balance and not a bool, so Fails is used with an explicit publish.
    // That publish has to be the last step: actions run in the order of the list, and before
    // StoreBalance it would send the old balance.
    const auto publish = [this] { OnRentSlimeAck.Publish(UserManager::Ins().GetVirualCurrencyByType(ECurrency::SS)); };
    CloudCall(EServerFunction::RentSlime)
        .Fails(OnRentSlimeAck)
        .Send({StoreBalance("Balance", ECurrency::SS), Then(publish)});
}

void PlayFabManager::ExtendSlimeReq(int SlimeId) {
    // Only the rental date is taken over, because the slime held here has been through the stat
    // build and the sent one has not. A slime that is no longer in the list is skipped, and the
    // balance is still stored.
    const auto copyDate = [](const ArenaSlimeInfo& sent) {
        ArenaSlimeInfo* slime = FindBy(UserManager::Ins().MySlimeInfos, &ArenaSlimeInfo::Id, sent.Id);
        if (slime) slime->RentalDate = sent.RentalDate;
    };
    CloudCall(EServerFunction::ExtendSlime, {{"SlimeInfo", SlimeId}})
        .Reports(OnExtendSlimeAck)
        .Send({Use<ArenaSlimeInfo>("SlimeInfo", copyDate), StoreBalance("Balance", ECurrency::SS)});
}

void PlayFabManager::DischargeSlimeReq(int SlimeId) {
    // Listeners tell the outcomes apart by the number: -1 for a failure, otherwise the id of the
    // discharged slime. The id goes out last, when the own party has already been replaced.
    // MySlimeInfos is not changed here.
    CloudCall(EServerFunction::DischargeSlime, {{"Id", SlimeId}})
        .Fails(OnDischargeSlimeAck, -1)
        .Send({SaveUnbuiltSlimes("PartyInfo"),
               StoreParty("PartyInfo", UserManager::Ins().arenaMyPartyInfo, Build::ForDisplay),
               Then([this, SlimeId] { OnDischargeSlimeAck.Publish(SlimeId); })});
}
