#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/player/NGInGameData.h"
#include "platform/base/Subject.h"
#include "platform/services/ItemInstance.h"
#include "records/Arena.h"
#include "records/Draws.h"
#include "records/Quests.h"
#include "records/Shop.h"
#include "records/Training.h"

// The fields of `UserManager`, grouped by when they are reset.

// Reset whenever the login scene starts.
struct LoginState {
    // The backend's player id.
    std::string userNumber;
    // The title player account id.
    std::string userPlayerID;
    // The account's display name, which is the wallet's account id once one is linked.
    std::string walletAccountID;
    bool sameDisplaynameCheck = true;

    EAuthType linkAuthType = EAuthType::None;
    std::string facebookInfo, googleInfo, customIdInfo;
    bool linkfacebookAccoutBool = false;
    bool isLinkToFacebookDone = false;
    bool linkfirebaseAccoutBool = false;

    PUserInfo userInfo;
    PShopBuyList shopBuyList;
    // The shop's versions of title data, kept as they came; nothing reads them yet.
    std::vector<ShopInfoManage> shopInfoManage;
    PLogUseData logUseData;
    PLoginSession loginSession;
    PDailyQuestDone dailyQuestDone;
    // Balances by the name of an `ECurrency`.
    std::map<std::string, int> virtualCurrencyInfos;
    std::vector<ItemInstance> inventoryItems;
    std::vector<BuffOnOff> buffOnOffList;

    std::vector<QuestData> jsonQuestInfo;
    // The sums of the roulette's and the expedition's rates.
    int totalRate = 0;
    int tourTotalRate = 0;
    std::string md5GameStart, md5GameEnd, md5Version;

    NGInGameData ingameData;
    PInfinityMap selectMap = PInfinityMap::Normal;
    // Slimes spawned in the run, by kind.
    int redCount = 0, blueCount = 0, yellowCount = 0;
    int heroRedCount = 0, heroBlueCount = 0, heroYellowCount = 0;
    bool isSpawn = true;

    std::optional<NFTProperties> buyNFTProperty;
    std::string buyNFTSerialNum;
    int buyNFTGrade = 0;
    TimeSpan timeLeft;
    bool sellTimeCheck = true;
    bool nftMarketLoadCheck = false;
    ExchangeTokenCount exchangeTokenCount;
    // The item ids of a mail NFT and of a wallet reset that are being received.
    std::string getWorldNFT;
    bool getWorldNFTCheck = false;
    std::string disconnectWallet;

    // The shop row being bought.
    ShopInfo shopInfo;
    int mailBoxCheck = -1;
    bool mailCheck = true;
    // The ranks won by the last spin.
    std::vector<int> RouletteRewardId;
    bool rouletteButtonClickCheck = false;
};

// Reset when the player leaves the arena screens.
struct ArenaState {
    std::vector<ArenaBuffInfo> arenaBuffInfoList;
    // The buffs of the two parties of a battle; the parties carry their own, so nothing reads these yet.
    std::vector<ArenaBuffInfo> MyBuffInfos;
    std::vector<ArenaBuffInfo> OpponentBuffInfos;
    ArenaEnemyInfo arenaEnemyInfo;
    ArenaInfo arenaInfo;
    ArenaInfo arenaEndInfo;
    // Holds "Tier" and "Rank".
    std::map<std::string, int> arenaRecord;
    std::vector<ArenaPartyInfo> opponentInfosPartyInfoList;
    ArenaPartyInfo opponentInfosPartyInfo;
    ArenaPartyInfo arenaMyPartyInfo;
    ArenaPartyInfo arenaEndMyPartyInfo;
    // The own party before the stat build.
    std::vector<ArenaSlimeInfo> saveMySlimeInfos;
    std::vector<ArenaSlimeInfo> MySlimeInfos;
    std::vector<ArenaPartyInfo> rankingInfo;
    ArenaInGameData arenaIngameData;
    std::vector<ArenaBattleLogDB> arenaBattleLogDB;
    ArenaBattleLogDB arenaBattleDetailLogDB;
    std::vector<ArenaSeasonHistory> arenaSeasonHistory;
    bool arenaIsInspection = false;
    // Set while a skill holds the battle's time; nothing in the battle reads it.
    bool arenaIsSkill = false;
    int battleReward = 0;
    int bonusReward = 0;

    Subject<float> ArenaCameraSkillShake;
    Subject<bool> ArenaLobbyPopupClose;
    Subject<ArenaSlimeInfo> OnClickArenaBasicInfo;
    Subject<ArenaSlimeInfo> OnClickArenaRankingBasicInfo;
};

// Kept for the whole process; answers of the backend replace its parts.
struct ProcessState {
    std::string deviceIdentifier = "Null";
    bool DeleteAccountCheck = false;
    // The deleted account's e-mail sign-in could not be deleted with it.
    bool deletedEmailUserKept = false;
    // From a sign-out until the next arrival in the lobby.
    bool isLogout = false;
    // The player signed out from the settings in this process.
    bool signOutCheck = false;
    // The query of the last incoming link.
    std::string deepLinkCheck;
    // The backend's clock minus the device's.
    TimeSpan TimeDistance;
    DateTime firstLoginTime;
    bool isUserKick = false;
    std::vector<DateTime> notifiDones;
    bool isNoticeFirst = false;

    SkillTable nftSkillList;
    std::vector<NFTBonus> nftBonusList;
    std::vector<NFTGradeCost> nftGradeCosts;
    std::vector<NFTLegendSellList> nftLegendSellList;
    std::vector<ExchangeTokenCount> exchangeTokenCountList;
    std::vector<RouletteData> rouletteDatas;
    std::vector<ExpeData> tourDatas;
    std::vector<RewardData> rewardDatas;
    std::vector<KickStartSlimeProbability> kickStartSlimeProbabilities;

    bool KSStart = false;
    PUserInventoryData userInventoryDatas;
    bool ArenaBattleEndCheck = false;
    int rpPlus = 0;

    PStakingData StakingData;
    double VemoTokenCount = 0;
    TokenInfo TokenInfoJsonForExchange;
    std::vector<NFTData> todayNFTSellLists;
    PSellNFTList nftJsonLists;
    std::vector<int> nftSellSerialNum;
    TimeSpan sellTimeLeft;

    std::string productID;
    // The ranks won by the last expedition.
    std::vector<int> tourRewardId;
    RouletteInfo rouletteInfo;
    RouletteWinnerData rouletteWinnerInfo;
    TourInfo tourInfo;
    ExpeditionWinnerData tourWinnerInfo;
    int TrainingCount = 0;
    std::vector<ArenaSlimeInfo> traininginfo;
    // The kind sent with the next training, and the highest one unlocked.
    TrainingType trainingtype;
    TrainingType enabletraininginfo;

    Subject<bool> OnLoadingTextInLogin;
    // Carries the text of the question that offers the wallet link.
    Subject<StringId> OnClickWalletConnect;
    Subject<bool> CompleteLoadAccountInfo;
    Subject<bool> OnSelectMap;
    Subject<bool> OnClickSubjectReturn;
    Subject<bool> OnGoldChange;
    Subject<bool> OnGoldCountChange;
    Subject<bool> OnDarazadezuChange;
    Subject<bool> UpdateGoldCount;
    Subject<bool> OnStartRound;
    Subject<bool> OnClickSelectSlime;
    Subject<SlimeInfo> KickStartSpawnTower;
    Subject<bool> OnUserKick;
    Subject<NoticeDot> OnNoticeDot;
    Subject<int> OnClickRoulette;
    Subject<PShopTab> OnShopTabMove;
    Subject<bool> OnShopDontouchPanel;
    Subject<bool> SaTextSet;
};
