/*
 * Drives the shop, mailbox and My Room popups of a running game, and in the last test roulette and
 * the expedition too, then checks what is on screen and what the client holds. A fixture plays its
 * opening steps before the test body runs; LinkedRoom differs from its base by starting with a
 * linked wallet. Tests then open a popup directly or by taps, and wait with `until` steps before
 * they look. State is set up from three sides: on the backend through an administrator's call, in
 * the client's UserManager, or by publishing an event. Popups and user data are reached through
 * singletons, so order matters: a change made before a read can be overwritten by it.
 */
#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "core/popup/PopupBox.h"
#include "core/popup/params/PopupBoxMyroomParam.h"
#include "core/popup/params/PopupBoxShopParam.h"
#include "driver/Finder.h"
#include "lobby/myroom/PopupBoxMyRoomTrainingSelect.h"
#include "local/backend/LocalBackend.h"
#include "local/backend/Player.h"
#include "local/backend/StoreRecord.h"
#include "platform/base/Lists.h"
#include "platform/services/Store.h"
#include "platform/system/Services.h"
#include "support/GameTest.h"

namespace {

using enum PopupBoxType;
using testing::Contains;
using testing::Not;

class ShopMailRoom : public GameTest {
protected:
    // Runs after GameTest is constructed. A derived fixture passes other steps instead of playing
    // its own afterwards, so only one opening is played.
    explicit ShopMailRoom(std::string_view steps = "include tests/journeys/steps/lobby.drive") { Play({steps}); }

    // Changes the player on the backend and lets the client hear of it.
    void Edit(const std::function<void(local::Player&)>& work) {
        // The cast is to a reference, so a backend of another type throws here instead of leaving
        // the edit undone without notice.
        dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([&](local::Context& context) {
            local::Player player(context, UserManager::Ins().userNumber);
            work(player);
        });
        // The edit went past the client, whose copy of the inventory is now old. This asks for a
        // new one, and the short wait lets the answer arrive before the test goes on.
        PlayFabManager::Ins().GetUserInventory();
        Play({"wait 0.1"});
    }
    void OpenShop(PShopTab tab, bool onlyThatTab = false) {
        auto param = MakeParam<PopupBoxShopParam>(PopupCanvasType::Popup_Bottom, true);
        param->BaseshopTab = tab;
        // With true, the shop shows the tab of BaseshopTab and leaves out the buttons of the
        // others.
        param->StopOtherTab = onlyThatTab;
        PopupBox::Ins().Show(PopupBoxShop, param);
        Play({"until popup PopupBoxShop"});
    }
    // The whole list counts, order included: the back key test compares it as it stands, while the
    // others only ask whether one type is in it.
    static std::vector<PopupBoxType> Popups() { return PopupBox::Ins().OpenTypes(); }
    // Counts objects with the item's id under the mail popup. No mail of that item gives 0, not a
    // failure.
    static int Rows(const std::string& itemId) { return int(Finder::Find("PopupBoxMail/" + itemId).size()); }
};

TEST_F(ShopMailRoom, ASoldOutRowGivesWayToItsFollowUpAndTicketsLockTheRefill) {
    // The purchase is put into the client's own list before the shop opens. With ShopUID 1 bought,
    // the starter pack is hidden and the value pack stands there with 3 left.
    UserManager::Ins().shopBuyList.shopBuyDatas = {{.ShopUID = 1}};
    OpenShop(PShopTab::Best);
    Play({"until hidden qv.starterpack", "expect qv.valuepack/txBuyCount 3 left", "tap btTabConvenience",
          "until visible qv.tickets/imgRestrictions"});
    PopupBox::Ins().AllClose();
    // Takes one use at a time until none is left, since the refill row stays locked while the
    // player holds tickets. The shop was closed first and is opened again below, to be seen with
    // the new inventory.
    Edit([](local::Player& player) {
        while (player.Uses(TicketItemId()) > 0) player.Consume(TicketItemId());
    });
    OpenShop(PShopTab::Convenience);
    Play({"until hidden qv.tickets/imgRestrictions"});
}

// As the revive offer opens it.
TEST_F(ShopMailRoom, OpenedOnOneTabItShowsThatTabAlone) {
    OpenShop(PShopTab::Sapphire, true);
    Play({"expect txTitle Sapphire Shop", "until visible qv.sapphire100"});
    // The sapphire button being found shows that the search works on this popup, which gives the
    // two empty results below their meaning.
    EXPECT_THAT(Finder::Find("btTabSapphire"), testing::SizeIs(1));
    EXPECT_THAT(Finder::Find("btTabBest"), testing::IsEmpty());
    EXPECT_THAT(Finder::Find("btTabConvenience"), testing::IsEmpty());
}

TEST_F(ShopMailRoom, TooFewSapphiresSendNothingAndTheRowCanBeTriedAgain) {
    // Spends all but 99: a balance of 1000 would lose 901. The test needs a balance too low for
    // the mine slot yet not zero, so that any charge would show.
    Edit([](local::Player& player) { player.Spend(ECurrency::SA, player.Balance(ECurrency::SA) - 99); });
    OpenShop(PShopTab::Convenience);
    // The second tap waits until the touch block is hidden; it would otherwise land on the block
    // and prove nothing about trying again.
    Play({"scroll PopupBoxShop/Scroll 10", "tap qv.mineslot/btBuy", "tap PopupBox_ItemInformation/btBuy", "wait 0.5",
          "until hidden objDontTouchPanel", "tap PopupBox_ItemInformation/btBuy"});
    EXPECT_THAT(Popups(), Contains(PopupBox_ItemInformation));
    EXPECT_EQ(UserManager::Ins().GetVirualCurrencyByType(ECurrency::SA), 99);
}

TEST_F(ShopMailRoom, EachUseIsARowAndAClaimTakesOne) {
    // One grant of three uses, not three grants: the mailbox has to split it into three rows, and
    // one claim has to leave two.
    Edit([](local::Player& player) { player.Grant("qv.mineslot", 3); });
    PopupBox::Ins().Show(PopupBoxMail, MakeParam(PopupCanvasType::Popup_Bottom, true));
    Play({"until popup PopupBoxMail"});
    EXPECT_EQ(Rows("qv.mineslot"), 3);
    Play({"expect qv.mineslot/txTitle Your purchase [Mine Slot]",
          "expect qv.changewallet/txTitle Ready to use [Wallet Change Ticket]",
          "contains qv.mineslot/txDateRecive Received: "});
    // The rows are counted only after the loading popup has gone, when the claim has been
    // answered.
    Play({"tap qv.mineslot/btReceive", "until gone PopupBoxLoading"});
    EXPECT_EQ(Rows("qv.mineslot"), 2);
}

// The message belongs to the claim of the wallet change, not to every inventory read after it.
TEST_F(ShopMailRoom, TheWalletChangeIsReportedOnce) {
    UserManager& user = UserManager::Ins();
    PopupBox::Ins().Show(PopupBoxMail, MakeParam(PopupCanvasType::Popup_Bottom, true));
    // Marks the wallet change as claimed, so the next inventory read has something to report. The
    // second read below finds the mark used up and must stay silent.
    user.disconnectWallet = "qv.changewallet";
    PlayFabManager::Ins().GetUserInventory();
    Play({"until popup PopupBoxYes", "contains PopupBoxYes/desc wallet", "tap btYes"});
    PlayFabManager::Ins().GetUserInventory();
    // A popup that should not come cannot be waited for, so the test gives it half a second to
    // appear before checking that it did not.
    Play({"wait 0.5"});
    EXPECT_THAT(Popups(), Not(Contains(PopupBoxYes)));
}

// The store hands back each payment that the game has not confirmed; the game confirms the ones delivered now or
// before, gives up the one that no row sells, and keeps the one that waits for an earlier row, all without an error
// popup at the entry: the one delivered before is the player's already, and the one that waits was refused when it was
// bought.
TEST_F(ShopMailRoom, UnconfirmedStorePaymentsAreDeliveredOnceAndConfirmedUnlessTheyMayYetBeHonoured) {
    // Looks the product up by its shop row, so the payments follow the title table. The row must
    // exist, as the result is used unchecked.
    const auto product = [](int shopId) {
        return FindBy(TitleTable<ShopInfo>(), &ShopInfo::ShopID, shopId)->ProductID;
    };
    const std::string player = UserManager::Ins().userNumber;
    // Four receipts, one for each case: `lost` was paid but never delivered, `delivered` is
    // redeemed below, `early` is for a row that waits for another, and `unsold` names a product
    // without a row.
    std::string lost, delivered, early, unsold;
    dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([&](local::Context& context) {
        local::StoreRecord store(context);
        lost = store.Issue(player, product(10)).value();
        delivered = store.Issue(player, product(10)).value();
        store.Redeem(delivered, player);
        early = store.Issue(player, product(2)).value();
        unsold = store.Issue(player, "qv.nothing").value();
    });
    // Taken before the delivery, because the checks below compare against it and not against a
    // fixed balance.
    const int before = UserManager::Ins().GetVirualCurrencyByType(ECurrency::SA);
    Store& store = Services::Get<Store>();
    ASSERT_THAT(store.Unconfirmed(player), testing::SizeIs(4));

    PlayFabManager::Ins().DeliverStorePayments();
    Play({"wait 0.5"});
    // Only `lost` pays out its 100. Had `delivered` been honoured a second time, the balance would
    // be up by 200.
    EXPECT_EQ(UserManager::Ins().GetVirualCurrencyByType(ECurrency::SA), before + 100);
    const std::vector<Store::Payment> left = store.Unconfirmed(player);
    ASSERT_THAT(left, testing::SizeIs(1));
    // The count alone would also pass if the wrong payment were kept, so the receipt itself is
    // compared.
    EXPECT_EQ(left[0].receipt, early);
    EXPECT_THAT(Popups(), Not(Contains(PopupBoxYes)));

    // A second pass meets only `early` again. It must neither pay out, confirm it nor complain,
    // since this can happen at each entry until the earlier row is bought.
    PlayFabManager::Ins().DeliverStorePayments();
    Play({"wait 0.5"});
    EXPECT_EQ(UserManager::Ins().GetVirualCurrencyByType(ECurrency::SA), before + 100);
    EXPECT_THAT(store.Unconfirmed(player), testing::SizeIs(1));
    EXPECT_THAT(Popups(), Not(Contains(PopupBoxYes)));
}

TEST_F(ShopMailRoom, WithoutAWalletMyRoomAsksForNothing) {
    PopupBox::Ins().Show(PopupBoxMyRoom, MakeParam<PopupBoxMyroomParam>(PopupCanvasType::Popup_Bottom, true));
    // The wait comes before the check for the loading popup, so that one opened late would still
    // be caught.
    Play({"until popup PopupBoxMyRoom", "wait 0.5", "until visible txNoSlimes"});
    EXPECT_THAT(Popups(), Not(Contains(PopupBoxLoading)));
}

class LinkedRoom : public ShopMailRoom {
protected:
    LinkedRoom() : ShopMailRoom("include tests/journeys/steps/lobby-with-wallet.drive") {}
    // Returns once the room is open, not once its reads are answered. Tests that need the data
    // wait for PopupBoxLoading to go.
    void OpenRoom() {
        PopupBox::Ins().Show(PopupBoxMyRoom, MakeParam<PopupBoxMyroomParam>(PopupCanvasType::Popup_Bottom, true));
        Play({"until popup PopupBoxMyRoom"});
    }
};

TEST_F(LinkedRoom, AFailedReadClosesTheLoadingPopup) {
    // The failure is set before the room opens, because opening it is what sends the read. The
    // test covers a lost connection on one read and an error code on another.
    Play({"fail GetTrainingInfo transport"});
    OpenRoom();
    Play({"until popup PopupBoxYes", "tap btYes", "until gone PopupBoxLoading"});
    Play({"fail GetSlimeInfos code 7"});
    PopupBox::Ins().AllClose();
    OpenRoom();
    Play({"until popup PopupBoxYes", "tap btYes", "until gone PopupBoxLoading"});
}

// The room says that no slimes live here only once their list has been read.
TEST_F(LinkedRoom, AFailedSlimeReadDoesNotSayThatNoSlimesLiveHere) {
    // First the good case: a read that finds no slimes does show the label. This proves the label
    // can be found, so its absence after the failures means something.
    OpenRoom();
    Play({"until gone PopupBoxLoading", "until visible txNoSlimes"});
    PopupBox::Ins().AllClose();
    Play({"airdrop 4"});
    for (const char* failure : {"code 7", "transport"}) {
        Play({Format("fail GetSlimeInfos {0}", failure)});
        OpenRoom();
        // The extra half second gives the label time to appear wrongly after the error is
        // dismissed.
        Play({"until popup PopupBoxYes", "tap btYes", "until gone PopupBoxLoading", "wait 0.5"});
        EXPECT_THAT(Finder::Find("txNoSlimes"), testing::IsEmpty()) << failure;
        PopupBox::Ins().AllClose();
    }
}

TEST_F(LinkedRoom, OnlyATrainingWithAResultOpensTheResult) {
    OpenRoom();
    Play({"until gone PopupBoxLoading"});
    // Neither no subject at all nor a subject without NextTrainingInfo may open the result. The
    // third event differs only in carrying an info, even an empty one, and does open it.
    PlayFabManager::Ins().OnTrainingRewardAck.Publish(std::nullopt);
    PlayFabManager::Ins().OnTrainingRewardAck.Publish(TrainingSubject{});
    Play({"wait 0.2"});
    EXPECT_THAT(Popups(), Not(Contains(PopupBoxMyRoomTrainingResult)));
    PlayFabManager::Ins().OnTrainingRewardAck.Publish(TrainingSubject{.NextTrainingInfo = PTrainingInfo{}});
    Play({"until popup PopupBoxMyRoomTrainingResult"});
}

// Skill 1 needs 100 EXP in all for level 2 and 250 for level 3.
TEST_F(LinkedRoom, TheResultShowsTheEXPInAllAgainstTheNextLevel) {
    OpenRoom();
    Play({"until gone PopupBoxLoading"});
    PTrainingInfo trained;
    // Both slimes are reported at level 2. The first has 150 EXP, short of 250, and stays LV.2;
    // the second has reached 250 and is shown as LV.3.
    trained.TrainingData = {{.uid = 1, .Skill = {1, 2, 150}}, {.uid = 2, .Skill = {1, 2, 250}}};
    PlayFabManager::Ins().OnTrainingRewardAck.Publish(TrainingSubject{.NextTrainingInfo = trained});
    Play({"until popup PopupBoxMyRoomTrainingResult", "wait 0.1"});
    const auto texts = [](const char* row) {
        std::vector<std::string> shown;
        // Collects label texts depth first and skips inactive branches, so only what the player
        // can see counts. It is a std::function because it has to call itself by name.
        const std::function<void(const GameObject&)> walk = [&](const GameObject& object) {
            if (!object.IsActiveInTree()) return;
            if (const Label* label = object.Get<Label>()) shown.push_back(label->GetText());
            for (const GameObject* child : object.Children()) walk(*child);
        };
        walk(*Finder::Find(row).at(0));
        return shown;
    };
    EXPECT_THAT(texts("Result0"), testing::IsSupersetOf({"LV.2", "150/250"}));
    EXPECT_THAT(texts("Result1"), Contains("LV.3"));
    EXPECT_THAT(texts("Result1"), Not(Contains(testing::HasSubstr("/"))));
    const Slider& bar = Finder::Find("Result0/Bar").at(0)->Require<Slider>();
    // The bar runs over the EXP in all, 150 of 250. Counted from the start of the level it would
    // be 50 of 150.
    EXPECT_EQ(std::pair(bar.Value(), bar.MaxValue()), std::pair(150.f, 250.f));
}

TEST_F(LinkedRoom, TheSelectionSortsAndFiltersAndKeepsItsChoice) {
    Play({"airdrop 4"});
    OpenRoom();
    Play({"until gone PopupBoxLoading", "tap btTraining", "tap btTrainingStart0",
          "until popup PopupBoxMyRoomTrainingSelect", "tap GainSlimeContentParent/SlimeCard[0]"});
    // The leading colons pick the class: inside this namespace the bare name is the PopupBoxType
    // value brought in by `using enum`.
    const auto& select =
        GameObject::Find("PopupBoxMyRoomTrainingSelect(Clone)")->Require<::PopupBoxMyRoomTrainingSelect>();
    // The starting order is recorded too, so five taps give six entries. Tapping the header in use
    // turns its direction round, and going to the other header starts from the highest.
    std::vector<ESort> orders{select.Order()};
    for (const char* header : {"btLvSort", "btLvSort", "btStarSort", "btStarSort", "btLvSort"}) {
        Play({Format("tap {0}", header)});
        orders.push_back(select.Order());
    }
    EXPECT_THAT(orders,
                testing::ElementsAre(ESort::HLV, ESort::LLV, ESort::HLV, ESort::HStar, ESort::LStar, ESort::HLV));
    Play({"tap btStarSort"});
    const std::vector<ArenaSlimeInfo>& slimes = UserManager::Ins().MySlimeInfos;
    // The sort shows in the player's own list, not just in the cards. Equal grades may stand next
    // to each other.
    EXPECT_TRUE(std::ranges::is_sorted(slimes, std::greater{}, &ArenaSlimeInfo::Grade));

    // The chosen slime's class is filtered out, and the slime stays chosen.
    const int chosen = select.Chosen().at(0);
    const ArenaSlimeInfo* slime = FindBy(slimes, &ArenaSlimeInfo::SerialImage, chosen);
    ASSERT_TRUE(slime);
    // Counted before the filter. The chosen slime's own card is among those that go, so the number
    // must fall.
    const size_t cards = Finder::Find("GainSlimeContentParent/SlimeCard").size();
    Play({Format("tap btClass{0}", PNFTSlimeClass(slime->slimeColor))});
    EXPECT_LT(Finder::Find("GainSlimeContentParent/SlimeCard").size(), cards);
    EXPECT_THAT(select.Chosen(), testing::ElementsAre(chosen));
    Play({"expect txSelectCount 1/3"});
}

// The skill bar of the chosen slime follows what the backend reported of its training, and is empty without a report.
TEST_F(LinkedRoom, TheSkillBarShowsTheReportedTrainingOrNothing) {
    Play({"airdrop 4"});
    OpenRoom();
    Play({"until gone PopupBoxLoading"});
    UserManager& user = UserManager::Ins();
    // Cleared only after the room's reads are done, as they could fill it again, and before the
    // selection opens.
    user.traininginfo.clear();
    Play({"tap btTraining", "tap btTrainingStart0", "until popup PopupBoxMyRoomTrainingSelect",
          "tap GainSlimeContentParent/SlimeCard[0]", "expect txSkillExp 0%"});
    const Slider& bar = Finder::Find("SkillExp").at(0)->Require<Slider>();
    EXPECT_EQ(std::pair(bar.Value(), bar.MaxValue()), std::pair(0.f, 1.f));

    const auto& select =
        GameObject::Find("PopupBoxMyRoomTrainingSelect(Clone)")->Require<::PopupBoxMyRoomTrainingSelect>();
    // A copy, so that the EXP set below goes into the report alone and the slime in the player's
    // list stays as it was.
    ArenaSlimeInfo slime = *FindBy(user.MySlimeInfos, &ArenaSlimeInfo::SerialImage, select.Chosen().at(0));
    const Skill* now = FindSkill(TitleTable<Skill>(), slime.SkillId, slime.SkillLevel);
    const Skill* next = FindSkill(TitleTable<Skill>(), slime.SkillId, slime.SkillLevel + 1);
    ASSERT_TRUE(now && next);
    // Halfway between the two levels' needs. With 100 and 250 this is 175, and 75 of the 150
    // between them is 50.0%. Unlike the result's bar, this one counts within the level.
    slime.SkillExp = int((now->NeedEXP + next->NeedEXP) / 2);
    user.traininginfo = {slime};
    // The tap makes the popup work the bar out again, now with a report to find.
    Play({"tap GainSlimeContentParent/SlimeCard[0]", "expect txSkillExp 50.0%"});
}

TEST_F(LinkedRoom, OnlyTheUnlockedTrainingCanBeStarted) {
    OpenRoom();
    Play({"until gone PopupBoxLoading", "tap btTraining", "until popup PopupBoxMyRoomTraining"});
    std::vector<bool> open;
    for (const char* button : {"btTrainingStart0", "btTrainingStart1", "btTrainingStart2"}) {
        const std::vector<GameObject*> found = Finder::Find(button);
        // Ends the test if the button is missing or found twice, so the access to the first
        // element below is valid.
        ASSERT_EQ(found.size(), 1) << button;
        open.push_back(found[0]->Require<Button>().IsInteractable());
    }
    EXPECT_THAT(open, testing::ElementsAre(true, false, false));
}

// A popup that its opener waits for keeps the back key from closing that opener under it: a result stays with its
// screen until its OK, and a tool or a selection closes itself. Each row presses the key once where its steps end.
TEST_F(LinkedRoom, TheBackKeyNeverClosesTheScreenThatAPopupOverItWaitsFor) {
    struct Row {
        const char* name;
        std::vector<std::string> steps;
        std::vector<PopupBoxType> openAfterBack;
    };
    // The rows are one continuous walk and cannot be reordered or run alone: each starts from the
    // popups the row before left open. After the first, My Room and its training screen are still
    // there for the second. A row without steps presses the key again on the same screen, as
    // roulette does once its tool has closed.
    const std::vector<Row> rows = {
        {"training selection",
         {"airdrop 4", "tap btMyRoom", "until popup PopupBoxMyRoom", "until gone PopupBoxLoading", "tap btTraining",
          "tap btTrainingStart0", "until popup PopupBoxMyRoomTrainingSelect"},
         {PopupBoxMyRoom, PopupBoxMyRoomTraining}},
        {"training result",
         {"tap btTrainingStart0", "until popup PopupBoxMyRoomTrainingSelect", "tap GainSlimeContentParent/SlimeCard[0]",
          "tap PopupBoxMyRoomTrainingSelect/btTraining", "until popup PopupBoxMyRoomTrainingResult",
          "until gone PopupBoxLoading"},
         {PopupBoxMyRoom, PopupBoxMyRoomTrainingResult}},
        {"my room after the result", {"tap PopupBoxMyRoomTrainingResult/btClose"}, {}},
        {"roulette's spin tool",
         {"tap btEventMenu", "tap btRoulette", "until gone PopupBoxLoading", "tap btRewardTest",
          "until popup PopupBoxRouletteTest"},
         {PopupBoxRoulette}},
        {"roulette", {}, {}},
        {"voyage",
         {"tap btTour", "until gone PopupBoxLoading", "tap btStartOnce", "tap btYes", "until popup PopupBoxTourAni"},
         {PopupBoxTour, PopupBoxTourAni}},
        {"finds of the voyage", {"until popup PopupBoxTourResult 12"}, {PopupBoxTour, PopupBoxTourResult}},
        {"expedition after its finds", {"tap PopupBoxTourResult/btOk", "until gone PopupBoxLoading"}, {}},
    };
    for (const Row& row : rows) {
        Play(row.steps);
        Play({"back", "wait 0.3"});
        // Compares the complete list, so a leftover loading popup fails as well. A failed row does
        // not stop the walk, so later failures may only follow from the first.
        EXPECT_EQ(Popups(), row.openAfterBack) << row.name;
    }
}

}  // namespace
