/*
 * Follows a wallet link from the incoming URL to its outcome, with the test playing the backend's
 * part. Receive hands a URL to GFirebase, and one with a known parameter leaves an entry in the
 * wallet's deepLinkTypes; DeepLinkProcess then handles the kind it is given. An account id takes
 * two backend requests, the registration and then the display name, before the link is announced.
 * A transfer answer reports its flag through CompleteBuyNFT instead.
 */
#include "backend/ClientTest.h"
#include "core/identity/GFirebase.h"
#include "core/wallet/WalletManager.h"
#include "platform/services/BackendOperations.h"
#include "platform/ui/Label.h"
#include "strings/Wallet.h"

namespace {

class WalletLink : public ClientTest {
protected:
    WalletLink() {
        // The blank in the number shows whether the link escapes it.
        user.userNumber = "P 1";
        user.userPlayerID = "P1";
        wallet.CompleteBuyNFT.Subscribe(&listener, [this](int flag) { Note(std::to_string(flag)); });
    }

    void Receive(const std::string& url) { GFirebase::Ins().OnDynamicLink(url); }

    // The link's announcement opens on the middle layer.
    std::string Announcement() {
        engine->RunFrame(0);
        GameObject* layer = GameObject::FindWithTag(EnumName(PopupCanvasType::Popup_Middle));
        std::string text;
        // Without such a layer there are no labels, and the text stays empty.
        for (const Label* label : layer ? layer->GetAllInChildren<Label>() : std::vector<Label*>())
            if (label->IsLive() && label->Host().name == "desc") text += label->GetText();
        return text;
    }

    WalletManager& wallet = WalletManager::Ins();
};

TEST_F(WalletLink, TheLinkCarriesTheNetworkOfThePatchTypeAndTheUserNumber) {
    user.SetPatchType(EPatchType::Beta);
    wallet.RefreshWalletLinkString();
    // The whole query is escaped, its & and = too; Beta puts the testnet part in front.
    EXPECT_EQ(wallet.walletLinkString, UrlEscape("useTestnet=1&dApp_code=Bloopland&dApp_uid=P 1"));
    user.SetPatchType(EPatchType::Real);
    wallet.RefreshWalletLinkString();
    EXPECT_EQ(wallet.walletLinkString, UrlEscape("dApp_code=Bloopland&dApp_uid=P 1"));
}

TEST_F(WalletLink, AnAnswerRegistersItsLastAccountIdOrNamesTheFault) {
    // The last accountId wins, and an id needs three parts: 4711 has one and 0.0.0.4711 has four.
    const std::pair<const char*, const char*> answers[] = {
        {"bloop://link?accountId=0.0.4711", "0.0.4711"},
        {"bloop://link?accountId=0.0.1&x=2&accountId=0.0.4712", "0.0.4712"},
        {"bloop://link?accountId=0.0. 4711", "Please remove the blank."},
        {"bloop://link?accountId=4711", "Invalid AccountID format."},
        {"bloop://link?accountId=0.0.0.4711", "Invalid AccountID format."},
    };
    for (const auto& [url, outcome] : answers) {
        SCOPED_TRACE(url);
        Receive(url);
        ASSERT_EQ(wallet.deepLinkTypes.size(), 1);
        wallet.DeepLinkProcess(EDeepLinkType::accountId);
        // A refused id sends no request, so with nothing waiting the outcome must be a message.
        if (backend.Waiting().empty()) {
            EXPECT_EQ(Join(Messages(), ""), outcome);
        } else {
            EXPECT_THAT(backend.Waiting(), ElementsAre("RegisterAccountId"));
            EXPECT_EQ(backend.Body()["FunctionParameter"]["AccountID"].AsString(), outcome);
        }
        engine->RunFor(WalletManager::kLinkSeconds + 0.1);
        EXPECT_THAT(wallet.deepLinkTypes, IsEmpty());
        // The request was never answered; left waiting, it would send the next case into the wrong
        // branch above.
        backend.requests.clear();
        Clear();
    }
}

// The text that announces the link shows only after the backend took the wallet as the display name.
TEST_F(WalletLink, TheLinkIsAnnouncedOnlyAfterASuccessfulRegistration) {
    // In order: two failures of the registration, an answer that carries a day limit, a name
    // turned down after a good registration, and success of both requests.
    const std::function<void()> outcomes[] = {
        [this] { backend.Refuse(7); },
        [this] { backend.Fail(); },
        [this] { backend.Return({{"Created", R"("2026-01-01T00:00:00Z")"}, {"Limite_day", "3"}}); },
        [this] {
            backend.Return();
            backend.Fail(BackendErrorCode::NameNotAvailable);
        },
        [this] {
            backend.Return();
            backend.Succeed(op::Done{});
        },
    };
    for (size_t i = 0; i < std::size(outcomes); ++i) {
        SCOPED_TRACE(i);
        // The cases share one user, so each has to start unlinked.
        user.walletAccountID = "";
        user.sameDisplaynameCheck = true;
        Receive("bloop://link?accountId=0.0.4711");
        wallet.DeepLinkProcess(EDeepLinkType::accountId);
        outcomes[i]();
        Clear();
        // Waiting in every case also catches an announcement that would come late after a failure.
        engine->RunFor(WalletManager::kLinkSeconds + 0.1);
        const bool linked = i + 1 == std::size(outcomes);
        EXPECT_EQ(Announcement(), linked ? JsonManager::Ins().GetString(Str::WalletLinked) : "");
        // In the fourth case the registration itself went through, yet the id stays empty because
        // the name was turned down.
        EXPECT_EQ(user.walletAccountID, linked ? "0.0.4711" : "");
        Clear();
    }
}

TEST_F(WalletLink, ATransferAnswerReportsItsFlagAndEveryAnswerLeavesTheQueue) {
    // The answer of neither digit reaches no screen, so nothing else would close its loading popup.
    const std::pair<const char*, int> answers[] = {{"1", 1}, {"0", 1}, {"x", 0}};
    for (const auto& [flag, loading] : answers) {
        Receive(std::string("bloop://t?receiveNftSuccess=") + flag);
        wallet.DeepLinkProcess(EDeepLinkType::receiveNftSuccess);
        // The entry is gone as soon as the call returns, with no frame run in between.
        EXPECT_THAT(wallet.deepLinkTypes, IsEmpty());
        EXPECT_EQ(PopupBox::Ins().GetActivePopupboxCount(), loading) << flag;
        // A popup left open would be counted again in the next case.
        user.LoadingSetActive(false);
    }
    EXPECT_THAT(heard, ElementsAre("1", "0"));
}

TEST_F(WalletLink, ALinkOfNeitherKindIsNotQueuedAndAnEmptyQueueDoesNothing) {
    Receive("bloop://other?campaign=7");
    Receive("bloop://nothing");
    EXPECT_THAT(wallet.deepLinkTypes, IsEmpty());
    // Both kinds are asked for with nothing queued, and the wait after them gives delayed work
    // time to show up.
    wallet.DeepLinkProcess(EDeepLinkType::accountId);
    wallet.DeepLinkProcess(EDeepLinkType::receiveNftSuccess);
    engine->RunFor(WalletManager::kLinkSeconds + 0.1);
    EXPECT_THAT(backend.Waiting(), IsEmpty());
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(PopupBox::Ins().GetActivePopupboxCount(), 0);
}

}  // namespace
