/*
 * Handles the NFT market: content IDs, the sale window, serial numbers, buying and checking the
 * transaction. A purchase takes two calls in a fixed order, since GetBuyNFTReq keeps the serial
 * number in UserManager and BuyNFTCheckTxReq sends that kept number. Both report on
 * OnGetBuyNFTAck, so a listener can hear it once for each stage.
 */
#include "backend/CloudCall.h"
#include "backend/DayParts.h"
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "platform/base/Log.h"

using namespace answer;

namespace {

// An answer without a result is published as false, so a listener always hears something once this
// step runs. The subject is held by reference and must outlive the call.
Step PublishResult(const Subject<bool>& subject) {
    return Read<bool>({"result"}, [&subject](std::optional<bool> result) { subject.Publish(result.value_or(false)); });
}

}  // namespace

void PlayFabManager::GetNFTCIDReq(const std::vector<std::string>& NFTList) {
    using ContentIds = std::map<int, std::string>;
    // An answer without the map publishes an empty one, so listeners get a map to look into and
    // need no separate case for it.
    const auto publish = [this](const std::optional<ContentIds>& ids) {
        OnGetNFTCIDAck.Publish(ids.value_or(ContentIds()));
    };
    CloudCall(EServerFunction::GetNFTCID, {{"NFTList", ToJsonText(NFTList)}, param::ServerType()})
        .Accepts(CloudCall::kTolerated)
        .Fails(OnGetNFTCIDAck)
        .Send({Read<ContentIds>({"mapNFTCID"}, publish)});
}

void PlayFabManager::GetNFTExchangeReq() {
    CloudCall(EServerFunction::GetNFTExchange).Reports(OnGetNFTExchangeAck).Send(StoreSaleWindow());
}

void PlayFabManager::GetNFTSerialNumbersReq(const std::string& accountId) {
    const auto announce = [this] {
        OnGetNFTSerialNumbersAck.Publish(true);
        Log::Info("json complete");
    };
    CloudCall(EServerFunction::GetNFTSerialNumbers, {param::ServerType(), {"accountId", accountId}})
        .Fails(OnGetNFTSerialNumbersAck)
        .Send({Store("serialNumbers", UserManager::Ins().nftSellSerialNum), Then(announce)});
}

void PlayFabManager::GetBuyNFTReq(const std::string& privateKey, const std::string& accountId,
                                  const std::string& serialNum) {
    UserManager& user = UserManager::Ins();
    const std::optional<int> uid = ParseInt(serialNum);
    const NFTMetaData* row = uid ? FindMetaData(TitleTable<NFTMetaData>(), *uid) : nullptr;
    user.buyNFTSerialNum = serialNum;
    // A serial number that is no integer, or has no row, clears the property, so that of an
    // earlier NFT is not shown with this one. With "abc", uid is empty and row is null, yet the
    // request still goes out with the text as given.
    user.buyNFTProperty = row ? std::optional(row->properties) : std::nullopt;

    CloudCall(EServerFunction::BuyNFT,
              {param::ServerType(), {"accountId", accountId}, {"privateKey", privateKey}, {"serialNum", serialNum}})
        .LoggedAs("GetBuyNFTAck")
        .Fails(OnGetBuyNFTAck)
        .Send({PublishResult(OnGetBuyNFTAck)});
}

void PlayFabManager::BuyNFTCheckTxReq(int bSuccess) {
    UserManager& user = UserManager::Ins();
    // The balance is stored before either event is published, so listeners read the new one. For a
    // result of false and a balance of 12.5, VemoTokenCount becomes 12.5, OnGetBuyNFTAck gets
    // false and OnGetTokenBalanceAck gets true, which says that a balance came and not that the
    // purchase succeeded.
    CloudCall(EServerFunction::BuyNFTCheckTransaction,
              {param::ServerType(), {"bSuccess", bSuccess}, {"serialNum", user.buyNFTSerialNum}})
        .LoggedAs("OnBuyNFTCheckTxAck")
        .Fails(OnGetBuyNFTAck)
        .Send({Use<bool>("result", [](bool result) { Log::Info("Success : {0}", result); }),
               Store("balance", user.VemoTokenCount),
               Use<double>("balance", [](double balance) { Log::Info("Token Balance : {0}", balance); }),
               PublishResult(OnGetBuyNFTAck),
               // A refused purchase still brings the balance, and the screens keep showing it.
               Read<double>({"balance"}, [this](std::optional<double> balance) {
                   OnGetTokenBalanceAck.Publish(balance.has_value());
               })});
}

void PlayFabManager::GetUserInventoryDataReq(int mapID) {
    CloudCall(EServerFunction::GetUserInventoryData, {param::ServerType(), param::UserNumber(), {"mapID", mapID}})
        .LoggedAs("GetUserInventoryAck")
        .Fails(OnGetUserInventoryDataAck)
        .Send({PublishResult(OnGetUserInventoryDataAck)});
}
