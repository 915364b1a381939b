#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/base/Record.h"

// A member's name is the function name on the wire; the numbers are never sent.
NAMED_ENUM(EServerFunction, GameStart, GameEnd, LoginCheck, TokenExchange, GetTokenBalance, RegisterAccountId,
           CenterServer, TutoDone, TokenTransactionCheck, ShopBuySave, MailReceive, BuyItemCurrency, NickNameCreate,
           GetExchangeCount, TokenStaking, GetNFTCID, GetQuestInfo, GetQuestReward, GetNFTExchange, GetNFTSerialNumbers,
           BuyNFT, GetUserInventoryData, GameResurrect, SpinRoulette, GetRouletteInfo, BuyNFTCheckTransaction,
           GetExpeditionInfo, StartExpedition, GetTrainingInfo, Residence, StartTraining, GetArenaInfo,
           GetArenaBuffInfo, OpenArenaBuff, RestoreArenaBuff, RefreshArenaInfo, SetArenaParty, StartArena, EndArena,
           GetArenaRanking, RefreshArenaOpponent, GetSlimeInfos, LockBuff, RentSlime, ExtendSlime, DischargeSlime,
           DeleteAccount, GetArenaBattleLog, GetArenaDetailLog, GetArenaSeasonHistory);

// The envelope of every cloud-function answer.
struct ReturnObject {
    // 0 is success; anything else is a row of `ServerErrorCode`.
    int ErrorCode = 0;
    // Each part of the answer as JSON text.
    std::map<std::string, std::optional<std::string>> values;
    RECORD(ReturnObject, ErrorCode, values)
};
