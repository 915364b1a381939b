/*
 * Checks what the arena's slime card shows and how it reacts to taps, on a card placed over the
 * running lobby. A test calls Show for a fresh card, fills it with InitData and then plays script
 * steps that let time pass and read the card's texts and objects. The slimes are made up from a
 * level and an EXP total, so the expected bar texts follow from the level table.
 */
#include "arena/cards/ArenaNFTSlimeContent.h"
#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "support/GameTest.h"

namespace {

// A card over the lobby. The level table asks 20 EXP for level 2, 30 for level 3, 40 for level 4 and so on.
class SlimeCard : public GameTest {
protected:
    SlimeCard() { Play({"include tests/journeys/steps/lobby.drive"}); }

    // In place of the card shown before.
    ArenaNFTSlimeContent& Show(ArenaNFTSlimeContent::Shape shape, UsingPopupBox mode) {
        // The first call has no canvas to remove. Later calls let the game run on briefly, so that
        // the old card is gone before steps look for the new one.
        if (canvas) {
            canvas->Destroy();
            Play({"wait 0.05"});
        }
        canvas = GameObject::Create("CardCanvas");
        // Bind fills the member card, which the return below reads. The reference handed out is
        // good until the next Show.
        ui::Canvas(*canvas, 50, {ui::View<ArenaNFTSlimeContent>(shape, mode).Bind(card).At(Anchor::Center)});
        return *card;
    }
    // The exp given here is the total over the levels so far, not the part within the level, hence
    // the calls with Base(level) plus something.
    static ArenaSlimeInfo Slime(int level, int exp) {
        return {.Id = 7, .Grade = 1, .slimeColor = 1, .Level = level, .Exp = exp, .SkillId = 1, .SkillLevel = 1};
    }
    // The EXP reached at the start of the level.
    static int Base(int level) {
        // Row 0 belongs to level 1, so Base(4) adds rows 0 to 3: it ends with the 40 asked for
        // level 4 and leaves out the 50 for level 5.
        int exp = 0;
        for (int row = 0; row < level; ++row) exp += TitleTable<NFTSlimeLevel>().at(row).Exp;
        return exp;
    }

    Ref<GameObject> canvas;
    Ref<ArenaNFTSlimeContent> card;
};

TEST_F(SlimeCard, TheExpBarRunsOnceForEachLevelGained) {
    const auto run = [&](ArenaSlimeInfo before, ArenaSlimeInfo after) {
        Show(ArenaNFTSlimeContent::Shape::Result, UsingPopupBox::None).InitData(before, after);
    };
    run(Slime(4, Base(4) + 10), Slime(4, Base(4) + 30));
    // While the bar moves, just the part after the slash is certain; the exact 30/50 is checked
    // once it has stopped.
    Play({"wait 2", "contains txHPValue /50", "wait 2.5", "expect txHPValue 30/50", "expect level Lv.4"});

    // Level 2 and level 3 fill up on the way; the bar ends within level 4.
    run(Slime(2, Base(2) + 5), Slime(4, Base(4) + 10));
    // The gain is 75 EXP: 25 to fill level 2 from 5 to 30, 40 for level 3, and 10 into level 4.
    Play({"wait 4.5", "contains txHPValue /30", "wait 4", "contains txHPValue /40", "wait 7", "expect txHPValue 10/50",
          "expect level Lv.4"});

    // Level 30 has no next row to fill, so the text shows the last row's EXP on both sides,
    // already after 0.1 seconds.
    const int top = TitleTable<NFTSlimeLevel>().back().Exp;
    run(Slime(29, Base(29)), Slime(30, Base(30)));
    Play({"wait 0.1", Format("expect txHPValue {0}/{0}", top), "expect level Lv.30"});
}

TEST_F(SlimeCard, ARefilledCardTapsOnceAndShowsItsNewSlime) {
    ArenaNFTSlimeContent& shown = Show(ArenaNFTSlimeContent::Shape::Full, UsingPopupBox::ArenaLobby);
    std::vector<int> tapped;
    Object listener;
    UserManager::Ins().OnClickArenaBasicInfo.Subscribe(
        &listener, [&](const ArenaSlimeInfo& slime) { tapped.push_back(slime.Id); });
    ArenaSlimeInfo noSkill = Slime(3, 0);
    noSkill.SkillId = 0;
    shown.InitData(noSkill);
    Play({"wait 0.1", "until visible SkillNone", "until hidden SkillMax"});
    // Two more fills of the same card, with no time between them. If each fill added its own tap
    // handler, the single tap below would report more than the 9.
    for (const int id : {8, 9}) {
        ArenaSlimeInfo slime = Slime(5, 0);
        slime.Id = id;
        shown.InitData(slime);
    }
    Play({"wait 0.1", "tap SlimeCard/btClickContent", "until hidden SkillNone", "expect level Lv.5"});
    EXPECT_THAT(tapped, testing::ElementsAre(9));
}

TEST_F(SlimeCard, ARentalRunsOutOnTheEditorsCardsOnly) {
    const DateTime now = UserManager::Ins().nowTime();
    // The time left on the rental, the screen, and whether the card must show it as expired. In
    // the last case the rental ends while the card is open, so the mark has to appear without
    // another InitData.
    const std::tuple<TimeSpan, UsingPopupBox, bool> cases[] = {
        {TimeSpan::FromMilliseconds(-500), UsingPopupBox::Arena, true},
        {TimeSpan::FromMilliseconds(-500), UsingPopupBox::ArenaLobby, false},
        {TimeSpan::FromSeconds(3), UsingPopupBox::Arena, false},
        {TimeSpan::FromMilliseconds(500), UsingPopupBox::Arena, true},
    };
    for (const auto& [left, mode, expired] : cases) {
        ArenaSlimeInfo slime = Slime(1, 0);
        slime.Rental = true;
        // Puts the end of the rental at now plus left: with -500 ms it ran out half a second ago.
        slime.RentalDate = now.AddDays(-ArenaSlimeInfo::kRentalDays) + left;
        Show(ArenaNFTSlimeContent::Shape::Full, mode).InitData(slime);
        Play({"wait 0.1", (expired ? "until visible " : "until hidden ") + std::string("objExpired")});
    }
}

}  // namespace
