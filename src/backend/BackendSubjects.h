#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Subject.h"
#include "platform/services/BackendRecords.h"
#include "records/Account.h"
#include "records/InfiniteMode.h"
#include "records/Training.h"

// Where `PlayFabManager` publishes its outcomes. A bool is true for success; an optional is empty after a failure.
struct BackendSubjects {
    Subject<bool> OnLoginResult;
    Subject<PServerInfo> OnCenterServerAck;
    Subject<bool> OnLoginCheckAck;
    Subject<bool> OnSessionSaveReq;
    // Whether the account's session is still this device's.
    Subject<bool> OnSessionCheck;

    Subject<bool> OnClientGetTitleData;
    Subject<bool> OnGetExchangeTitleData;
    // Screens that change a balance publish true as well, so that the currency labels are written again.
    Subject<bool> OnGetCatalogItems;
    Subject<bool> OnGetInventoryInfo;
    Subject<bool> OnGetUserTitleData;
    Subject<bool> OnGetShopBuyList;
    Subject<bool> OnGetTrainingList;
    Subject<bool> OnGetUserInfo;
    Subject<bool> OnSetLogData;
    Subject<bool> OnGetShopInfo;
    // Empty after a failure.
    Subject<std::vector<TitleNewsItem>> OnReadTitleNews;

    Subject<std::optional<InGameBonusReward>> OnGameStartAck;
    Subject<std::optional<PEndGameInfo>> OnGameEndAck;
    Subject<bool> OnTutoDoneAck;
    // A bought revive has run. The run controller answers with `ResurrectFinish`.
    Subject<> OnResurrected;

    Subject<bool> OnBuyItemCurrencyAck;
    // A purchase that the store has taken the money for is recorded.
    Subject<bool> OnShopBuySaveAck;
    Subject<bool> OnNickNameCreateAck;
    Subject<bool> OnDailyQuestAck;
    Subject<bool> OnDailyQuestRewardAck;
    // Also false when a training is refused, and after the error popup when the request failed.
    Subject<bool> OnTrainingSettingAck;
    Subject<std::optional<TrainingSubject>> OnTrainingRewardAck;
    Subject<bool> OnGetSpinRouletteAck;
    Subject<bool> OnGetRouletteInfoAck;
    Subject<bool> OnGetTourInfoAck;
    Subject<bool> OnGetStartTourAck;
    Subject<bool> OnDeleteAccountAck;

    Subject<bool> OnTokenExchangeAck;
    Subject<bool> OnGetTokenBalanceAck;
    Subject<bool> OnRegisterAccountIdAck;
    Subject<bool> OnMailReceiveAck;
    Subject<bool> OnTokenStakingAck;
    // The day's totals. The first comes with every answer, and is empty when it could not be read; the second follows
    // it when the answer holds both.
    Subject<std::optional<int>> OnGetExchangeCountAck;
    Subject<int> OnGetSlimeStoneExchangeCountAck;

    Subject<std::map<int, std::string>> OnGetNFTCIDAck;
    Subject<bool> OnGetNFTExchangeAck;
    Subject<bool> OnGetNFTSerialNumbersAck;
    // Answers both the purchase and its settlement.
    Subject<bool> OnGetBuyNFTAck;
    Subject<bool> OnGetUserInventoryDataAck;

    Subject<bool> OnGetArenaInfoAck;
    Subject<bool> OnGetSlimeInfoAck;
    Subject<bool> OnSetArenaPartyAck;
    Subject<bool> OnExtendSlimeAck;
    Subject<bool> OnGetArenaBuffInfoAck;
    Subject<bool> OnRefreshArenaOpponentAck;
    Subject<bool> OnGetOpenArenaBuffAck;
    Subject<bool> OnRestoreArenaBuffAck;
    Subject<bool> OnStartArenaAck;
    Subject<bool> OnEndArenaAck;
    Subject<bool> OnGetArenaRankingAck;
    Subject<bool> OnLockBuffAck;
    Subject<bool> OnGetArenaBattleLogAck;
    Subject<bool> OnGetArenaDetailLogAck;
    Subject<bool> OnGetArenaSeasonHistoryAck;
    // The new slime-stone balance; 0 after a failure.
    Subject<int> OnRentSlimeAck;
    // The slime's id; -1 after a failure.
    Subject<int> OnDischargeSlimeAck;

    // Only screens publish these; they are here so that different features can meet.
    Subject<bool> OnNFtLoadAndCollectionSuccesss;
    Subject<bool> OnClickGetTokenBalance;
    Subject<bool> OnFinishAnim;
    Subject<std::vector<NFTData>> UpdateSlimeList;
    Subject<std::vector<NFTData>> UpdateLegendarySlimeList;
    Subject<std::string> ConfirmBuyNFT;
    Subject<bool> OnReGetArenaInfoAck;
    Subject<bool> OnExitArenaLobby;
};
