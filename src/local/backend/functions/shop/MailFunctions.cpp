#include "local/backend/Accounts.h"
#include "local/backend/Call.h"
#include "local/backend/Ledger.h"
#include "local/backend/functions/Features.h"
#include "platform/base/Lists.h"
#include "platform/base/Random.h"
#include "records/Mail.h"
#include "records/Nft.h"
#include "strings/Shop.h"

namespace local {
namespace {

const ServerCode kNoSuchMail{610, Str::MailUnknownItem};
const ServerCode kNoNftLeft{611, Str::MailNoNftLeft};

// A dividend is a slime that nobody owns. The few legendary ones are left to the market.
void PayDividend(Call& call) {
    const std::string wallet = call.player.RequireWallet();
    Ledger ledger(call);
    Require(ledger.Unlocks(wallet, call.Param<std::string>("privateKey")), kWrongWalletKey);

    std::vector<int> serials = ledger.UnownedSerials();
    std::erase_if(serials, [&](int serial) {
        const NFTMetaData* slime = FindMetaData(call.tables.Rows<NFTMetaData>(), serial);
        return slime->properties.grade == int(ENFTSlimeGrade::Legendary);
    });
    Require(!serials.empty(), kNoNftLeft);
    ledger.GrantNft(wallet, serials[Random::Range(0, Count(serials))]);
}

// The contents of a dividend and of a wallet change are only there to give the mail its icon.
void MailReceive(Call& call) {
    const auto itemId = call.Param<std::string>("ItemID");
    // The change of the wallet has used its ticket up already.
    if (IsWalletChangeMail(itemId) && Accounts(call).ClaimWalletChange(call.player.Id())) return;
    const std::optional<ItemInstance> mail = call.player.Item(itemId);
    Require(mail && mail->ItemClass == EnumName(EItemClass::shop), kNoSuchMail);
    call.player.Consume(itemId);
    if (IsDividendMail(itemId)) {
        PayDividend(call);
    } else if (!IsWalletChangeMail(itemId)) {
        call.player.GrantContents(CatalogRow(call.tables, itemId).Container);
    }
}

}  // namespace

void RegisterMailFunctions(Functions& functions) {
    functions.Add(EServerFunction::MailReceive, MailReceive);
}

}  // namespace local
