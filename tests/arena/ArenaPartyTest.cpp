/*
 * Drives the arena party editor and the slime rental popups with scripted taps, then compares what
 * the popups hold with what the client and the local backend keep. The fixture brings a new player
 * into the arena and counts the answers that follow. Tests open the editor, tap cards by their
 * place in the list and read the party back, from the editor or from the saved copy in
 * UserManager. Slimes lent behind the client's back reach its list with a later answer from the
 * backend, so some tests ask for one and wait.
 */
#include "arena/party/PopupBoxArenaTeam.h"
#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"
#include "core/popup/params/PopupBoxArenaTeamParam.h"
#include "core/popup/params/PopupBoxRentalInfoParam.h"
#include "driver/Finder.h"
#include "local/backend/LocalBackend.h"
#include "local/backend/functions/arena/SlimeStore.h"
#include "platform/base/Lists.h"
#include "platform/system/Services.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

// A new player with a linked wallet and three rented slimes, who has entered the arena.
class ArenaParty : public GameTest {
protected:
    // The order matters. The slimes are lent before the arena info is requested, and the counters
    // subscribe after the wait, so the answer to that first request is not counted and both start
    // from 0.
    ArenaParty() {
        Play({"include tests/journeys/steps/lobby-with-wallet.drive"});
        Rent(3);
        PlayFabManager::Ins().GetArenaInfoReq();
        Play({"wait 0.2"});
        PlayFabManager::Ins().OnReGetArenaInfoAck.Subscribe(&counter, [this](bool) { ++redraws; });
        PlayFabManager::Ins().OnSetArenaPartyAck.Subscribe(&counter, [this](bool) { ++saves; });
    }

    // Lends the next slimes of the metadata, past the limit of the rental popup if need be.
    void Rent(int count) {
        // This writes to the local backend's store with no request from the client. The cast to a
        // reference throws if another kind of backend is registered.
        dynamic_cast<local::LocalBackend&>(Services::Get<Backend>()).Administer([&](local::Context& context) {
            local::SlimeStore store(context, UserManager::Ins().userNumber);
            // The count goes on across calls: the constructor takes 1 to 3, and a later Rent(3)
            // takes 4 to 6. Slimes rented through the popup do not move it.
            for (int i = 0; i < count; ++i) store.Rent(++rented);
        });
    }
    PopupBoxArenaTeam& Open() {
        // The reference returned belongs to the popup shown now, so a test that closes the editor
        // and opens it again must use the new one.
        editor = PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaTeam,
                                      MakeParam<PopupBoxArenaTeamParam>(PopupCanvasType::Popup_Middle, true));
        Play({"wait 0.3"});
        return editor->Require<PopupBoxArenaTeam>();
    }
    // The index is a place in the list at the moment of the tap, not a slime's id, and a tap can
    // reorder the list.
    void TapCard(int index) { Play({Format("tap NFTSlimeList/SlimeCard[{0}]/btClickContent", index)}); }
    static std::vector<int> Ids(const std::vector<ArenaSlimeInfo>& slimes) {
        std::vector<int> ids;
        for (const ArenaSlimeInfo& slime : slimes) ids.push_back(slime.Id);
        return ids;
    }
    static std::vector<int> SavedIds() { return Ids(UserManager::Ins().arenaMyPartyInfo.ArenaSlimeInfos); }
    // Through the slime's detail panel, as a player gets there.
    void Discharge(int slot) {
        // Slots count from 1 and the party from 0, so Discharge(1) gives back party[0].
        Play({Format("tap Slot{0}/btDetailInfo", slot), "tap btExtend", "until popup PopupBoxRentalInfo",
              "tap btDischarge", "tap PopupBoxYesNo/btYes", "until gone PopupBoxRentalInfo"});
    }

    Object counter;
    int redraws = 0;
    int saves = 0;
    int rented = 0;
    Ref<GameObject> editor;
};

TEST_F(ArenaParty, ASlimeJoinsOnceAndTheLastOneCannotLeave) {
    PopupBoxArenaTeam& team = Open();
    EXPECT_EQ(team.Order(), ESort::HCP);
    TapCard(0);
    ASSERT_THAT(team.Party(), SizeIs(1));
    const int first = team.Party()[0].Id;

    // The member's card stays first in the list, so this is the same slime again.
    TapCard(0);
    Play({"until popup PopupBoxYes", "contains PopupBoxYes/desc at least one slime", "tap btYes"});
    EXPECT_THAT(Ids(team.Party()), ElementsAre(first));

    // The only member holds card 0, so card 1 is sure to be a slime outside the party. With two
    // members the next tap on card 0 may take the first one out.
    TapCard(1);
    ASSERT_THAT(team.Party(), SizeIs(2));
    TapCard(0);
    EXPECT_THAT(team.Party(), SizeIs(1));
    EXPECT_NE(team.Party()[0].Id, first);
    // The slime that is left moves up into the first slot.
    Play({"expect Slot1/txCp " + FormatNumber(team.Party()[0].Cp(UserManager::Ins().nftSkillList))});
}

TEST_F(ArenaParty, ClosingSavesThePartyAndReopeningShowsIt) {
    Open();
    Play({"tap btDone", "until gone PopupBoxArenaTeam"});
    EXPECT_EQ(saves, 0) << "an empty party is not sent";
    EXPECT_EQ(redraws, 0);

    PopupBoxArenaTeam& team = Open();
    for (int i = 0; i < 3; ++i) TapCard(i);
    const std::vector<int> chosen = Ids(team.Party());
    Play({"tap btDone", "until gone PopupBoxArenaTeam"});
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_THAT(SavedIds(), ElementsAreArray(chosen));

    Open();
    int power = 0;
    for (const ArenaSlimeInfo& slime : UserManager::Ins().arenaMyPartyInfo.ArenaSlimeInfos) {
        power += slime.Cp(UserManager::Ins().nftSkillList);
    }
    // Three members fill slots 1 to 3, so slot 4 must not show a slime and slot 5 must show its
    // empty look.
    Play({"expect txCombatPower " + FormatNumber(power), "until visible Slot3/SlimeOn", "until hidden Slot4/SlimeOn",
          "until visible Slot5/SlimeOff"});

    // The back key keeps a change too.
    TapCard(0);
    Play({"back", "until gone PopupBoxArenaTeam", "wait 0.2"});
    EXPECT_THAT(SavedIds(), SizeIs(2));
    // Three closings make two saves, since the first one had an empty party.
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(redraws, 2);
}

TEST_F(ArenaParty, AFullPartyTakesNoSixthSlime) {
    Rent(3);
    PopupBoxArenaTeam& team = Open();
    // Members are listed first, so each tap lands on a slime not yet chosen, and the sixth, on
    // card 5, is the one that must be refused.
    for (int i = 0; i < 6; ++i) TapCard(i);
    EXPECT_THAT(team.Party(), SizeIs(ArenaPartyInfo::kMaxSlimes));
}

TEST_F(ArenaParty, ASavedPartyOfMoreThanFiveIsCutToFive) {
    Rent(3);
    std::vector<ArenaSlimeInfo>& saved = UserManager::Ins().arenaMyPartyInfo.ArenaSlimeInfos;
    saved = UserManager::Ins().MySlimeInfos;
    PlayFabManager::Ins().GetSlimeInfoReq();
    Play({"wait 0.2"});
    // `saved` refers to the user's own party, so this assignment puts in all six slimes without
    // passing the editor's limit.
    saved = UserManager::Ins().MySlimeInfos;
    ASSERT_THAT(saved, SizeIs(6));
    PopupBoxArenaTeam& team = Open();
    // The first five stay, in their saved order.
    EXPECT_THAT(Ids(team.Party()), ElementsAreArray(Ids({saved.begin(), saved.begin() + 5})));
    EXPECT_TRUE(std::ranges::any_of(Log::Recent(), [](const Log::Line& line) {
        return line.level == Log::Level::Error && Contains(line.text, "The saved party has 6 slimes");
    }));
}

TEST_F(ArenaParty, ARefusedDischargeKeepsTheSlimeAndAGrantedOneDropsIt) {
    PopupBoxArenaTeam& team = Open();
    TapCard(0);
    TapCard(1);
    const std::vector<int> party = Ids(team.Party());

    // Starts at 0 to tell "no answer yet" from -1, which a refusal gives, and from the id that a
    // granted discharge gives.
    int answered = 0;
    PlayFabManager::Ins().OnDischargeSlimeAck.Subscribe(&counter, [&](int id) { answered = id; });
    Play({"fail DischargeSlime code 1000"});
    Discharge(1);
    // The slime's detail panel is still open behind the message and has to be closed before a slot
    // can be tapped again.
    Play({"until popup PopupBoxYes", "tap btYes", "tap SlimeInfo/btClose"});
    EXPECT_EQ(answered, -1);
    EXPECT_THAT(Ids(team.Party()), ElementsAreArray(party));

    // The question has no title, and a tap outside it is a no.
    Play({"tap Slot1/btDetailInfo", "tap btExtend", "until popup PopupBoxRentalInfo", "tap btDischarge",
          "until popup PopupBoxYesNo", "wait 0.1", "until hidden PopupBoxYesNo/Ribbon 0", "tap btPopupClose",
          "until gone PopupBoxYesNo", "wait 0.3"});
    // Had the tap outside counted as a yes, the slime's id would have replaced the -1 here.
    EXPECT_EQ(answered, -1);
    Play({"tap btDischarge", "tap PopupBoxYesNo/btYes", "until gone PopupBoxRentalInfo", "wait 0.3"});
    EXPECT_EQ(answered, party[0]);
    EXPECT_THAT(Ids(team.Party()), ElementsAre(party[1]));
    EXPECT_FALSE(FindBy(UserManager::Ins().MySlimeInfos, &ArenaSlimeInfo::Id, party[0]));
    // The editor has not been closed in this test, so the discharge itself brought the saved party
    // up to date.
    EXPECT_THAT(SavedIds(), ElementsAre(party[1]));
    EXPECT_GE(redraws, 1);
}

TEST_F(ArenaParty, RentingStopsAtFiveSlimes) {
    Open();
    Play({"tap btRent", "expect PopupBoxArenaSlimeRental/txRent Rented slimes: 3/5",
          "tap PopupBoxArenaSlimeRental/btRent", "until gone PopupBoxArenaSlimeRental", "wait 0.3"});
    EXPECT_THAT(UserManager::Ins().MySlimeInfos, SizeIs(4));
    EXPECT_EQ(UserManager::Ins().GetVirualCurrencyByType(ECurrency::SS), 140);
    Play({"expect txVM 140"});

    // Three at the start, one through the popup and this one make five, the limit at which the
    // popup must refuse.
    Rent(1);
    Play({"tap btClose", "until gone PopupBoxArenaTeam"});
    Open();
    Play({"tap btRent", "expect PopupBoxArenaSlimeRental/txRent Rented slimes: 5/5",
          "tap PopupBoxArenaSlimeRental/btRent", "until popup PopupBoxYes", "contains PopupBoxYes/desc up to 5",
          "tap btYes", "until gone PopupBoxArenaSlimeRental"});
    EXPECT_THAT(UserManager::Ins().MySlimeInfos, SizeIs(5));
}

TEST_F(ArenaParty, SortButtonsFlipAndAClassFilterKeepsTheMembers) {
    PopupBoxArenaTeam& team = Open();
    Play({"until visible SpecSlectup", "tap btSortCp", "until visible SpecSlectDown"});
    EXPECT_EQ(team.Order(), ESort::LCP);
    // The first tap turns the power order back to highest first. Choosing the level order then
    // resets the power button to its neutral look.
    Play({"tap btSortCp", "tap btSortLevel", "until visible LvSlectUp", "until visible SpecDefault"});
    EXPECT_EQ(team.Order(), ESort::HLV);

    Rent(3);
    PlayFabManager::Ins().GetSlimeInfoReq();
    Play({"wait 0.2"});
    // A slime that shares its class with another.
    const auto shared = [&](const ArenaSlimeInfo& slime) {
        return std::ranges::count(team.Listed(), slime.slimeColor, &ArenaSlimeInfo::slimeColor) > 1;
    };
    const auto found = std::ranges::find_if(team.Listed(), shared);
    ASSERT_NE(found, team.Listed().end());
    // The place is worked out before the tap, because joining moves the slime's card to the front.
    TapCard(int(found - team.Listed().begin()));
    const ArenaSlimeInfo member = team.Party().at(0);
    const std::string toggle = "tap btClass" + EnumName(PNFTSlimeClass(member.slimeColor));
    const auto classmates = [&] {
        std::vector<int> ids;
        for (const ArenaSlimeInfo& slime : team.Listed()) {
            if (slime.slimeColor == member.slimeColor) ids.push_back(slime.Id);
        }
        return ids;
    };
    const size_t all = team.Listed().size();
    EXPECT_EQ(all, UserManager::Ins().MySlimeInfos.size());
    // The first tap on a class button hides that class, except for party members, and the second
    // brings it back.
    Play({toggle});
    EXPECT_THAT(classmates(), ElementsAre(member.Id));
    EXPECT_EQ(team.Listed().front().Id, member.Id);
    Play({toggle});
    EXPECT_EQ(team.Listed().size(), all);
}

TEST_F(ArenaParty, TheRentalInfoCountsTheHoursLeftAndExtendsOnlyARentalThatRanOut) {
    UserManager& user = UserManager::Ins();
    // Hours left, the text, whether the extension can be pressed, and the slime stones the player has.
    const std::tuple<double, std::string, bool, int> cases[] = {
        {53.5, "53h", false, 150},   {0.5, "0h", false, 150},    {0, "Expired", true, 150},
        {-72, "Expired", true, 150}, {-72, "Expired", false, 4},
    };
    for (const auto& [hours, text, extendable, stones] : cases) {
        SCOPED_TRACE(text + " " + std::to_string(hours));
        user.SetVirualCurrencyByType(ECurrency::SS, stones);
        const auto param = MakeParam<PopupBoxRentalInfoParam>(PopupCanvasType::Popup_Top, true);
        // A rental lasts seven days, so a start of seven days ago plus `hours` leaves exactly that
        // many. With 53.5 it began 114.5 hours ago and shows "53h", as part hours are dropped;
        // with -72 it ended three days ago.
        param->slimeinfo = {.Id = 1, .Rental = true, .RentalDate = user.nowTime().AddDays(-7).AddHours(hours)};
        const Ref<GameObject> popup = PopupBox::Ins().Show(PopupBoxType::PopupBoxRentalInfo, param);
        Play({"wait 0.1", "expect txRemainTime " + text});
        const bool covered = !Finder::Find("objRentalNoTouch").empty();
        // The button counts as pressable only when no cover lies over it and it is interactable
        // itself. The last case has run out too, but 4 stones do not pay for an extension.
        EXPECT_EQ(!covered && Finder::Find("btRental").at(0)->Require<Button>().IsInteractable(), extendable);
        PopupBox::Ins().Close(popup);
        Play({"until gone PopupBoxRentalInfo"});
    }
}

}  // namespace
