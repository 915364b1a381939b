/*
 * Carries the wallet and token requests: exchange, balance, staking, mail, and linking an account
 * id. Most go out as a CloudCall whose answer parts are stored in UserManager, with the outcome
 * published on a subject that the screens listen to. Linking takes two steps, a server check for a
 * ban and then a change of the display name. Handlers that show errors themselves also publish the
 * false, so that waiting screens are released.
 */
#include "backend/CloudCall.h"
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/PopupBox.h"
#include "core/popup/params/PopupBoxWalletBanParam.h"
#include "core/wallet/WalletManager.h"
#include "platform/base/Log.h"
#include "strings/Wallet.h"

using namespace answer;

namespace {

// The exchange was refused for a reason that the user info shows.
constexpr int kStaleUserInfo = -83;
constexpr int kTransferDone = 200;
constexpr double kRereadSeconds = 2;

// Shows the ban over the other popups. A start time that cannot be parsed becomes LongAgo()
// instead of stopping the popup.
void ShowWalletBan(const std::string& created, int days) {
    const auto ban = MakeParam<PopupBoxWalletBanParam>(PopupCanvasType::Popup_Top, true);
    ban->startTime = DateTime::Parse(created).value_or(LongAgo());
    ban->banDayTime = days;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxWalletBan, ban);
}

// A name that is already taken means the wallet belongs to another account, so it gets its own
// notice; other errors take the usual route.
void ShowNameRefusal(const PlayFabError& error) {
    if (error.Error == BackendErrorCode::NameNotAvailable) {
        Dialogs::Notice(Str::WalletAlreadyInUse);
    } else {
        PlayFabManager::Ins()._OnError(error);
    }
}

// The linked wallet is kept as the account's display name.
void LinkWallet(const std::string& accountId) {
    const auto onResult = [accountId](op::Done) {
        // Set before the subjects publish, so that their listeners already find the new account
        // id.
        UserManager::Ins().walletAccountID = accountId;
        WalletManager::Ins().CompleteConnectRuvovWalletInLobby.Publish(true);
        WalletManager::Ins().CompleteConnectRuvovWalletInExchange.Publish(true);
        UserManager::Ins().sameDisplaynameCheck = true;
        PlayFabManager::Ins().OnRegisterAccountIdAck.Publish(true);
    };
    SendRequest(op::UpdateUserTitleDisplayName{accountId}, onResult, [](const PlayFabError& error) {
        PlayFabManager::Ins().OnRegisterAccountIdAck.Publish(false);
        UserManager::Ins().sameDisplaynameCheck = false;
        ShowNameRefusal(error);
    });
}

}  // namespace

// Sends the exchange and stores the balances and user info that come back. The type travels as the
// enum's name and the count as text, so renaming a value of ETokenExchangeType changes what is
// sent.
void PlayFabManager::TokenExchangeReq(ETokenExchangeType TokenExchangeType, int ExchangeCount,
                                      const std::string& privateKey) {
    UserManager& user = UserManager::Ins();
    const auto checkTransfer = [](int status) {
        // Only logs. The remaining parts of the answer are still meant to be stored, since the
        // tokens have been given by then.
        if (status != kTransferDone) Log::Error("[Serious!!] TokenError! token give but ori not sub");
    };
    CloudCall(EServerFunction::TokenExchange, {{"TokenExchangeType", EnumName(TokenExchangeType)},
                                               {"ExchangeCount", std::to_string(ExchangeCount)},
                                               param::ServerType(),
                                               {"privateKey", privateKey}})
        .Reports(OnTokenExchangeAck)
        .OnRefusal([this](int code) {
            OnTokenExchangeAck.Publish(false);
            _OnError(code);
            // Fetches the user info again, so that the player sees the state that caused the
            // refusal.
            if (code == kStaleUserInfo) GetUserInfo();
        })
        .OnError([this](const PlayFabError& error) {
            // A function that ran out of time may still have made the exchange.
            if (error.Error == BackendErrorCode::FunctionTimeLimitExceeded) {
                // The outcome is unknown, so inventory and user info are read again two seconds
                // later to pick up an exchange that did go through. The screens are told false at
                // once and do not wait for that.
                AfterReal(kRereadSeconds, [this] {
                    GetUserInventory();
                    GetUserInfo();
                });
            }
            OnTokenExchangeAck.Publish(false);
            _OnError(error);
        })
        .Send({StoreBalance("Darazadezu", ECurrency::OR), Use<int>("TokenSuccess", checkTransfer),
               Store("TokenBalance", user.VemoTokenCount), Store("UserInfo", user.userInfo),
               StoreBalance("SlimeStone", ECurrency::SS)});
}

void PlayFabManager::GetTokenBalanceReq() {
    CloudCall(EServerFunction::GetTokenBalance, {param::ServerType()})
        .Reports(OnGetTokenBalanceAck)
        .PublishesRefusalFirst()
        // Quiet, as the screens refresh it often; but the screens that wait for it hear that it failed.
        .OnError([this](const PlayFabError& error) {
            Log::Error(error.Report());
            OnGetTokenBalanceAck.Publish(false);
        })
        .Send({Store("TokenBalance", UserManager::Ins().VemoTokenCount)});
}

// Asks the server about the account first and links it only if no ban comes back.
// OnRegisterAccountIdAck gets its true from LinkWallet, after the name has been accepted, and not
// from this answer.
void PlayFabManager::RegisterAccountIdReq(const std::string& accountID) {
    const auto linkUnlessBanned = [accountID](const std::optional<std::string>& created, std::optional<int> days) {
        // A ban needs both values. With only a date or only a number of days the account is linked
        // as usual.
        if (created && days) {
            ShowWalletBan(*created, *days);
        } else {
            LinkWallet(accountID);
        }
    };
    CloudCall(EServerFunction::RegisterAccountId, {{"AccountID", accountID}, param::ServerType()})
        .Fails(OnRegisterAccountIdAck)
        .PublishesRefusalFirst()
        .Send({Read<std::string, int>({"Created", "Limite_day"}, linkUnlessBanned)});
}

// Replaces the account id of a wallet that is already linked; without one the player gets a notice
// and no request is sent. The local id changes only after the backend has accepted the name, and
// success is heard on ResetComplete.
void PlayFabManager::ResetUserAccount(const std::string& accountID) {
    if (!UserManager::Ins().IsWalletLinked()) {
        Dialogs::Notice(Str::NoWalletLinked);
        return;
    }
    const auto onResult = [accountID](op::Done) {
        UserManager::Ins().walletAccountID = accountID;
        WalletManager::Ins().ResetComplete.Publish(true);
    };
    SendRequest(op::UpdateUserTitleDisplayName{accountID}, onResult, [this](const PlayFabError& error) {
        OnRegisterAccountIdAck.Publish(false);
        ShowNameRefusal(error);
    });
}

// Stores the user info that the check returns. Errors are dropped without a log or popup, so a
// caller cannot learn from here that the check failed.
void PlayFabManager::TokenTransactionCheckReq(const std::string& transactionID, ETokenExchangeType type) {
    CloudCall(EServerFunction::TokenTransactionCheck,
              {{"TrasactionID", transactionID}, {"TokenExchangeType", EnumName(type)}, param::ServerType()})
        .AcceptsAnyCode()
        .OnError([](const PlayFabError&) {})
        .Send({Store("UserInfo", UserManager::Ins().userInfo)});
}

void PlayFabManager::MailReceiveReq(const std::string& itemID, const std::string& privateKey) {
    UserManager& user = UserManager::Ins();
    CloudCall(EServerFunction::MailReceive, {{"ItemID", itemID}, {"privateKey", privateKey}, param::ServerType()})
        .Reports(OnMailReceiveAck)
        .OnRefusal([this, &user](int code) {
            _OnError(code);
            // Cleared before the subject publishes, so a listener that reads the flag finds it
            // already reset.
            user.getWorldNFTCheck = false;
            OnMailReceiveAck.Publish(false);
        })
        .OnError([this, &user](const PlayFabError& error) {
            _OnError(error);
            user.getWorldNFTCheck = false;
            OnMailReceiveAck.Publish(false);
        })
        .Send({Then([this, &user] {
            // The received item shows up only through a new inventory, hence the request that
            // follows.
            user.mailCheck = false;
            GetUserInventory();
        })});
}

void PlayFabManager::GetExchangeCountReq() {
    // The first count is published even when it is missing, the second only when both are there.
    // With 3 and nothing, listeners get 3 and the slime stone subject stays silent; with nothing
    // and 5, they get an empty value and the 5 is not published.
    const auto publish = [this](std::optional<int> darazadezu, std::optional<int> slimeStones) {
        OnGetExchangeCountAck.Publish(darazadezu);
        if (darazadezu && slimeStones) OnGetSlimeStoneExchangeCountAck.Publish(*slimeStones);
    };
    CloudCall(EServerFunction::GetExchangeCount)
        .Fails(OnGetExchangeCountAck)
        .Send({Read<int, int>({"DailyTotalOriCount", "DailyTotalSlimeStoneCount"}, publish)});
}

// Sends the staking request and stores user info, staking data and token balance from one answer.
// StakingType goes out as its number, whereas TokenExchangeReq sends a name, so the values of
// EStakingType must keep their numbers.
void PlayFabManager::TokenStakingReq(const std::string& privateKey, const std::string& mnemonic, int exchangeCount,
                                     int periodDay, double TokenBalanceCheck, EStakingType StakingType) {
    UserManager& user = UserManager::Ins();
    CloudCall(EServerFunction::TokenStaking, {{"privateKey", privateKey},
                                              {"mnemonic", mnemonic},
                                              {"exchangeCount", exchangeCount},
                                              {"periodDay", periodDay},
                                              {"TokenBalanceCheck", TokenBalanceCheck},
                                              {"StakingType", int(StakingType)},
                                              param::ServerType()})
        .Accepts(CloudCall::kTolerated)
        .Reports(OnTokenStakingAck)
        .Send({Store("UserInfo", user.userInfo), Store("StakingData", user.StakingData),
               Store("TokenBalance", user.VemoTokenCount)});
}
