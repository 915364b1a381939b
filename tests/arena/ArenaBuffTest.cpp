/*
 * Drives the arena buff popups through the running game and compares what they show with the
 * client's state. The fixture reaches the lobby and requests the arena info before a test opens a
 * popup. Tests then either act through taps, or replace the client's buff list and ask the popup
 * to redraw. Fees come from title data and the wallet from UserManager, so labels can be checked
 * against both.
 */
#include "arena/buffs/PopupBoxArenaBuff.h"
#include "arena/buffs/PopupBoxArenaBuffTuto.h"
#include "arena/buffs/PopupBoxArenaDetailBuff.h"
#include "backend/PlayFabManager.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "driver/Finder.h"
#include "platform/base/Strings.h"
#include "support/GameTest.h"

namespace {

using enum EBuffColor;
using testing::ElementsAre;

// A player with a linked wallet who has entered the arena, with 5,000 ore and 1,500 sapphires.
class ArenaBuffs : public GameTest {
protected:
    ArenaBuffs() {
        Play({"include tests/journeys/steps/lobby-with-wallet.drive"});
        // The request is answered only while the game runs, so the short wait must follow before a
        // test relies on the arena state.
        PlayFabManager::Ins().GetArenaInfoReq();
        Play({"wait 0.2"});
    }
    // The returned reference belongs to the popup held in `screen`, so use it only while that
    // popup is open.
    PopupBoxArenaBuff& Open() {
        screen = PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaBuff, MakeParam(PopupCanvasType::Popup_Middle, true));
        Play({"wait 0.3"});
        return screen->Require<PopupBoxArenaBuff>();
    }
    // Call this after the first Open() of a test: it waits for the tutorial, which a later visit
    // does not bring up.
    void SkipTutorial() {
        Play({"until popup PopupBoxArenaBuffTuto", "tap btDone", "until gone PopupBoxArenaBuffTuto"});
    }
    // The value is in tenths of a percent, so the default of 25 is shown as 2.5%.
    static ArenaBuffInfo Buff(int slot, EBuffColor color, bool locked = false, EBuffType type = EBuffType::ATK,
                              int tenths = 25) {
        return {.Slot = slot, .BuffType = type, .Color = color, .BuffValue = tenths, .Lock = locked};
    }
    static bool Shown(const char* path) { return !Finder::Find(path).empty(); }

    Ref<GameObject> screen;
};

TEST_F(ArenaBuffs, TheTutorialOpensOnTheFirstVisitOnlyAndTurnsItsFourPages) {
    Open();
    Play({"until popup PopupBoxArenaBuffTuto", "wait 0.3"});
    std::vector<std::pair<bool, bool>> arrows;
    const auto look = [&] { arrows.emplace_back(Shown("btLeft"), Shown("btRight")); };
    look();
    // Three taps give four looks: the first page has no left arrow, the last no right one, and the
    // two between have both.
    for (int i = 0; i < 3; ++i) {
        Play({"tap btRight"});
        look();
    }
    EXPECT_THAT(arrows, ElementsAre(std::pair{false, true}, std::pair{true, true}, std::pair{true, true},
                                    std::pair{true, false}));
    Play({"until visible Page3", "until hidden Page0", "tap btLeft", "until visible Page2", "tap btDone",
          "tap PopupBoxArenaBuff/btClose", "until gone PopupBoxArenaBuff"});

    Open();
    // An absence proves something only after the tutorial has had time to appear, hence the extra
    // wait.
    Play({"wait 0.5"});
    EXPECT_FALSE(PopupBox::Ins().IsOpen(PopupBoxType::PopupBoxArenaBuffTuto));
}

TEST_F(ArenaBuffs, TheFeesFollowTheOpenAndLockedSlotsAndAMissingRowBlocks) {
    PopupBoxArenaBuff& buffs = Open();
    SkipTutorial();
    UserManager& user = UserManager::Ins();
    EXPECT_FALSE(Shown("objOpenNoTouch"));
    EXPECT_TRUE(Shown("objRestoreNoTouch")) << "nothing to re-roll";
    Play({"expect txOpenFee 300", "expect txResetFee 200"});

    // Writing the list directly skips the backend, and nothing is redrawn until BuffContentsSet()
    // runs. Two locked slots and one open one raise the fees from 300 and 200 to 1,000 and 500.
    user.arenaBuffInfoList = {Buff(1, Red, true), Buff(2, Bonus, true), Buff(3, Blue, false, EBuffType::ATK, 100)};
    buffs.BuffContentsSet();
    // A slot shows its value in tenths of a percent as the plain share.
    Play({"expect txOpenFee 1,000", "expect txResetFee 500", "expect Slot1/txBuffPercent 2.5%",
          "expect Slot3/txBuffPercent 10%"});
    EXPECT_FALSE(Shown("objRestoreNoTouch"));

    user.arenaBuffInfoList = {Buff(1, Red, true), Buff(2, Bonus, true)};
    buffs.BuffContentsSet();
    EXPECT_TRUE(Shown("objRestoreNoTouch")) << "every slot is locked";

    // With both fee tables empty no row matches any count of slots, so each fee reads 0 and the
    // open button is covered as well.
    TitleData::Current().Store("ArenaBuffOpen", "[]");
    TitleData::Current().Store("ArenaBuffLock", "[]");
    buffs.BuffContentsSet();
    Play({"expect txOpenFee 0", "expect txResetFee 0"});
    EXPECT_TRUE(Shown("objOpenNoTouch"));
    EXPECT_TRUE(Shown("objRestoreNoTouch"));
}

TEST_F(ArenaBuffs, OpeningASlotPaysAndRunsTheBalanceDown) {
    // Subscribing before Open() leaves out the fixture's own request; the count covers opening,
    // paying, locking and closing together.
    int redraws = 0;
    Object listener;
    PlayFabManager::Ins().OnReGetArenaInfoAck.Subscribe(&listener, [&](bool) { ++redraws; });
    Open();
    SkipTutorial();
    Play({"tap btOpenBuff", "wait 0.1"});
    // The balance drops at once by the fee, 5,000 - 300 = 4,700, while the label is still counting
    // down towards it.
    EXPECT_EQ(UserManager::Ins().GetVirualCurrencyByType(ECurrency::OR), 4700);
    Play({"wait 0.1"});
    // The commas must go first, since std::stoi stops at the first one and would read "4,850" as
    // 4.
    const int shown = std::stoi(ReplaceAll(Finder::TextOf(*Finder::Find("txOR").at(0)).value(), ",", ""));
    EXPECT_GT(shown, 4700);
    EXPECT_LT(shown, 5000);
    Play({"wait 0.5", "expect txOR/Label 4,700", "until visible Slot1/txBuffPercent"});
    ASSERT_FALSE(UserManager::Ins().arenaBuffInfoList.empty());

    Play({"tap Slot1/btLock", "wait 0.2"});
    EXPECT_TRUE(UserManager::Ins().arenaBuffInfoList.at(0).Lock);
    Play({"tap PopupBoxArenaBuff/btClose", "until gone PopupBoxArenaBuff"});
    EXPECT_EQ(redraws, 1);
}

TEST_F(ArenaBuffs, TheTotalsAddEachColoursBuffsToTheBonusOnes) {
    const auto param = MakeParam<PopupBoxArenaDetailBuffParam>(PopupCanvasType::Popup_Top, true);
    // Red ATK is 25 + 10 = 35 tenths, or 3.5%, and Blue is 40 + 10, or 5%. Green has no ATK buff,
    // so it shows the bonus 1% alone, and its HP is 20 + 30, or 5%. The bonus is for ATK, so Red
    // HP stays at 0%.
    param->arenaBuffInfo = {Buff(1, Red, false, EBuffType::ATK, 25), Buff(2, Bonus, false, EBuffType::ATK, 10),
                            Buff(3, Blue, false, EBuffType::ATK, 40), Buff(4, Green, false, EBuffType::HP, 20),
                            Buff(5, Green, false, EBuffType::HP, 30)};
    PopupBox::Ins().Show(PopupBoxType::PopupBoxArenaDetailBuff, param);
    Play({"wait 0.3", "expect RedATK/txPercent 3.5%", "expect BlueATK/txPercent 5%", "expect GreenATK/txPercent 1%",
          "expect GreenHP/txPercent 5%", "expect RedHP/txPercent 0%", "expect PupleDEF/txPercent 0%"});
}

TEST_F(ArenaBuffs, ARankingRowShowsTheTotalsOfItsOwnPartysBuffs) {
    Play({"tap btArena", "until popup PopupBoxArenaLobby", "until gone PopupBoxLoading", "tap btRanking",
          "until gone PopupBoxLoading", "tap btBuff", "until popup PopupBoxArenaDetailBuff", "wait 0.2"});
    const std::vector<ArenaBuffInfo>& buffs = UserManager::Ins().rankingInfo.at(0).ArenaBuffInfos;
    ASSERT_FALSE(buffs.empty());
    float sum = 0;
    for (const DetailBuffContent& cell :
         Finder::Find("PopupBoxArenaDetailBuff").at(0)->Require<PopupBoxArenaDetailBuff>().Rows()) {
        EXPECT_EQ(cell.percent, BuffPercent(buffs, EBuffColor(cell.slimeColor), cell.buffType));
        sum += cell.percent;
    }
    // Without this, cells that are all zero on both sides would pass the comparison above.
    EXPECT_GT(sum, 0);
}

}  // namespace
