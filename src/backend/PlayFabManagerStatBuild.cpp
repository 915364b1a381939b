#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "records/StatBuild.h"

float PlayFabManager::StakingBonusAttack(const PStakingData& stakingData) {
    return FindStakingBonus(stakingData, TitleTable<StakingToken>(), UserManager::Ins().nowTime())
        .value_or(StakingBonus())
        .ArenaMultiplier();
}

void PlayFabManager::InGameSetNFTSlimeInfo(ArenaPartyInfo& arenaPartyInfo, bool arenaStart) {
    BuildSlimes(arenaPartyInfo.ArenaSlimeInfos, TitleTable<NFTMetaData>(), arenaPartyInfo.ArenaBuffInfos,
                StakingBonusAttack(arenaPartyInfo.StakingInfo.value_or(PStakingData())),
                arenaStart ? ArenaHpFactor(TitleTable<ConstValue>()) : 1);
}

void PlayFabManager::InGameSetNFTSlimeInfo(std::vector<ArenaSlimeInfo>& arenaSlimeInfo) {
    const UserManager& user = UserManager::Ins();
    // Outside the arena the own party is an empty record. The slimes take only their looks there, so that their cards
    // are drawn; the stats stay as sent.
    if (user.arenaMyPartyInfo.PlayFabId.empty())
        return BuildSlimes(arenaSlimeInfo, TitleTable<NFTMetaData>(), {}, 1, 1);
    BuildSlimes(arenaSlimeInfo, TitleTable<NFTMetaData>(), user.arenaMyPartyInfo.ArenaBuffInfos,
                StakingBonusAttack(user.StakingData), 1);
}

void PlayFabManager::NFTPartsSet(ArenaPartyInfo& arenaPartyInfo, const std::vector<NFTMetaData>& nftMetadatas) {
    RestoreLoggedSlimes(arenaPartyInfo.ArenaSlimeInfos, nftMetadatas, ArenaHpFactor(TitleTable<ConstValue>()));
}
