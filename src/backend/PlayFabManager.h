#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "backend/BackendSubjects.h"
#include "backend/TitleData.h"
#include "core/Singleton.h"
#include "platform/base/SubscriptionGroup.h"
#include "records/Arena.h"

enum class EDayState : int;

// The game's one door to the backend. A request returns at once; on a later frame its answer is stored in
// `UserManager` and its outcome published on a subject. A failure has shown its popup by the end of that frame.
class PlayFabManager : public Singleton<PlayFabManager>, public BackendSubjects {
public:
    PlayFabManager();
    ~PlayFabManager() override;

    // Only makes the service exist.
    void Init() {}
    // The popups for a failed call and for a cloud function's server code.
    void _OnError(const PlayFabError& error);
    void _OnError(int ErrorCode);
    // The device's local time; the backend's answer is not waited for.
    DateTime Get_ServerTime();

    // The remembered sign-in, kept in the preferences.
    static EAuthType AuthType();
    static void SetAuthType(EAuthType type);
    static std::string AuthKey();
    static void SetAuthKey(std::string key);
    static std::string AuthQuickKey();
    static void SetAuthQuickKey(std::string key);
    static bool AuthInfo();
    static void ClearAuthKeys();

    static bool IsClientLoggedIn();
    void PlayFabAuthenticate();
    void GetPlayerIDTitle();
    void LogOutPlayFab();

    // Linking another identity. A successful link ends the application.
    void PlayFabFacebookAuthenticate();
    // Links the stored key. Unless that succeeds, the sign-in from before is remembered again.
    void PlayfabFireabaseAuthenticate();
    void LinkFacebookAccountCheckPopup(EAuthType kind);
    void CompleteLinkFacebookQuitApp();
    void LinkingToFacebook();
    void OnClickLinkFirebaseAccount();
    // Fills `facebookInfo`, `customIdInfo` and `googleInfo`, then publishes `UserManager::CompleteLoadAccountInfo`.
    void GetLinkedAccounts();

    void CenterServerReq();
    void LoginCheckReq();
    // Claims the account for this device and starts the session guard.
    void SessionSaveReq();
    void SessionCheck();

    void ClientGetTitleData();
    void GetExchangeTitleData();
    // Refreshes a table that is already loaded.
    void GetTitleData(const std::string& dataName);
    Routine GetManageDataCour();
    // A copy that the caller may change. `TitleTable` and `TitleRow` read without one.
    template <Record T>
    std::vector<T> GetTitleJson() const {
        return mTitleDatas.Rows<T>();
    }

    void GetCatalogItems();
    const CatalogItem* GetCatalogItemByItemID(std::string_view itemId) const;
    void GetUserInventory();
    void GetUserTitleData();
    void GetShopBuyList();
    void GetTrainingList();
    void GetUserInfo();
    // A read of the per-day state for its owner, `UserManager`. It stores what it reads and tells `done` alone: no
    // popup, and nothing on the subjects that answer the player's own requests.
    void ReadDayState(EDayState part, std::function<void(bool)> done);
    // An unreadable value leaves the old record.
    static void UserTitleDataSave(std::string_view key, std::string_view value);
    void SetLogData(const PLogUseData& pLogUseData);
    void ReadTitleNews();
    void GetShopInfo();

    void GameStartReq(bool isAds);
    // A report lost on its way is held, and sent again before the next "GameStart", which would replace its run.
    void GameEndReq(int round, int playTimeSecond, const InGameBonusReward& inGameBonusReward, int mineOriCount,
                    int monsterOriCount);
    // The run's report is kept in the preferences from its result until it is settled, so that closing the game loses
    // no reward.
    void KeepRunReport(int round, int playTimeSecond, const InGameBonusReward& inGameBonusReward, int mineOriCount,
                       int monsterOriCount);
    // A revive goes on with the run; a report given up is not sent again.
    static void DropKeptRunReport();
    // The sign-in sends a kept or held report before it reads the balance (`then`), whatever its answer.
    void SendKeptRunReport(std::function<void()> then);
    // The last report of a run was lost on its way and is held.
    bool RunReportLost() const { return runReportLost_; }
    // Buys the revive. Success closes both popups and runs `action`; any failure closes the loading popup only.
    void ResurrectReq(std::function<void()> action, Ref<GameObject> revivePopup, Ref<GameObject> loadingPopup);
    static void ResurrectInit();
    void ResurrectFinish(bool isResurrect);
    void TutoDoneReq(ETutorial eTutorial);

    void BuyItemCurrencyReq(int shopUID);
    void ShopBuySaveReq(int shopUID, const std::string& receipt);
    // Sends the store's payments that were never confirmed as delivered.
    void DeliverStorePayments();
    void NickNameCreateReq(const std::string& nickName);
    void DailyQuestReq(const std::vector<int>& questId);
    void DailyQuestRewardReq(int questId);
    void TrainingSetting();
    void TrainingStart(const std::vector<int>& TargetUid, const TrainingType& type);
    void ResidenceReq();
    void GetSpinRouletteReq(int spinCount);
    void GetRouletteInfoReq();
    void GetTourInfoReq();
    void GetStartTourReq(int count);
    void DeleteAccountReq();

    // Keys and mnemonics go into the one request and are neither logged nor kept.
    void TokenExchangeReq(ETokenExchangeType TokenExchangeType, int ExchangeCount, const std::string& privateKey);
    void GetTokenBalanceReq();
    void RegisterAccountIdReq(const std::string& accountID);
    void ResetUserAccount(const std::string& accountID);
    void TokenTransactionCheckReq(const std::string& transactionID, ETokenExchangeType type);
    void MailReceiveReq(const std::string& itemID, const std::string& privateKey);
    void GetExchangeCountReq();
    void TokenStakingReq(const std::string& privateKey, const std::string& mnemonic, int exchangeCount, int periodDay,
                         double TokenBalanceCheck, EStakingType StakingType);

    void GetNFTCIDReq(const std::vector<std::string>& NFTList);
    void GetNFTExchangeReq();
    void GetNFTSerialNumbersReq(const std::string& accountId);
    void GetBuyNFTReq(const std::string& privateKey, const std::string& accountId, const std::string& serialNum);
    void BuyNFTCheckTxReq(int bSuccess);
    void GetUserInventoryDataReq(int mapID);

    void GetArenaInfoReq();
    void SetArenaPartyReq(const std::vector<int>& arenaMyTeamInfo);
    void RefreshArenaOpponentReq(bool isAds);
    void StartArenaReq(const std::string& playfabID, bool isAds);
    void EndArenaReq(EArenaBattleResult arenaBattleResult);
    void GetArenaRankingReq();
    void GetArenaBattleLogReq();
    void GetArenaDetailLogReq(int Id);
    void GetArenaSeasonHistoryReq();
    void GetArenaBuffInfoReq();
    void OpenArenaBuffReq(ECurrency currencyType, int openFee);
    void RestoreArenaBuffReq(ECurrency currencyType, int restoreFee);
    void LockBuffReq(int slot);
    void GetSlimeInfoReq();
    void RentSlimeReq();
    void ExtendSlimeReq(int SlimeId);
    void DischargeSlimeReq(int SlimeId);

    // The stat build of records/StatBuild.h with the loaded tables. The list form uses the own party's buffs and the
    // player's staking, and does nothing while there is no own party.
    static float StakingBonusAttack(const PStakingData& stakingData);
    static void InGameSetNFTSlimeInfo(ArenaPartyInfo& arenaPartyInfo, bool arenaStart);
    static void InGameSetNFTSlimeInfo(std::vector<ArenaSlimeInfo>& arenaSlimeInfo);
    static void NFTPartsSet(ArenaPartyInfo& arenaPartyInfo, const std::vector<NFTMetaData>& nftMetadatas);

    TitleData mTitleDatas;
    std::vector<CatalogItem> CatalogItems;
    // Whether the last run was paid with a reward video.
    bool Ads = false;
    // The shop row last asked for with the game's currency.
    int _shopUID = 0;
    // For screens that wait for one `OnSessionCheck`; they clear it when it has come.
    SubscriptionGroup aOnSessionCheck;

private:
    void SendRunReport(Json::Object parameters, std::function<void(bool settled)> then);
    friend class CloudCall;

    struct SignIn {
        EAuthType type = EAuthType::None;
        std::string key;
        void Remember() const;
    };

    template <class Login>
    void SendLogin(Login login, std::function<void(const PlayFabError&)> onError);
    void OnLoginError(const PlayFabError& error);
    // Logs in to Facebook and hands on the access token.
    void LogInToFacebook(std::function<void(const std::string&)> onToken, std::function<void()> onDenied);
    Routine SessionCheckCour();
    void OnSessionLost();
    void BuyWithCurrency(int shopUID, std::function<void()> onBought, std::function<void()> onNotBought);
    void SaveStorePayment(int shopUID, const std::string& receipt, bool isRedelivery);

    EntityKey entity_;
    SignIn signedInWith_;
    // The e-mail account whose link is under way.
    SignIn linking_;
    Task sessionGuard_;
    // Store receipts whose purchase has been sent and not answered, which are not sent twice.
    std::set<std::string> receiptsInFlight_;
    // The last report of a run was lost on its way, so the backend may have booked it.
    bool runReportLost_ = false;
    // Its parameters, while it is held.
    Json::Object heldRunReport_;
};
