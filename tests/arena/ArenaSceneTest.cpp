#include <optional>

#include "arena/battle/ArenaBuffContent.h"
#include "arena/battle/ArenaDamageText.h"
#include "arena/battle/ArenaModeManager.h"
#include "arena/battle/ArenaSlime.h"
#include "arena/battle/MainCameraShake.h"
#include "arena/battle/PSpriteRenderCopy.h"
#include "core/player/UserManager.h"
#include "core/scenes/LoadManager.h"
#include "core/strings/JsonManager.h"
#include "driver/Finder.h"
#include "platform/Engine.h"
#include "platform/base/Time.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/text/Markup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Theme.h"
#include "strings/ArenaBattle.h"
#include "support/GameTest.h"

namespace {

class ArenaScene : public GameTest {
protected:
    ArenaScene() { Play({"include tests/journeys/steps/lobby.drive"}); }

    ArenaBattle& Enter(const ArenaPartyInfo& mine, const ArenaPartyInfo& theirs) {
        UserManager& user = UserManager::Ins();
        user.arenaMyPartyInfo = mine;
        user.opponentInfosPartyInfo = theirs;
        LoadManager::LoadScene(SceneType::Arena, SceneType::Lobby);
        Play({"until scene Arena"});
        return *GameObject::Find(ArenaModeManager::kObjectName)->Require<ArenaModeManager>().Battle();
    }
    void EndWithSurrenderAndKnockOut(bool surrenderFirst, StringId banner, const char* resultBanner,
                                     EArenaBattleResult result);
    static bool Logged(std::string_view part) {
        for (const Log::Line& line : Log::Recent()) {
            if (line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

// Rows that the tables lack, a party of six, an unknown tier and colour and a defence beyond every attack: the battle
// logs them, shows what it can and fights on.
TEST_F(ArenaScene, BadDataIsLoggedAndTheBattleFightsOn) {
    ArenaPartyInfo mine{.NickName = "<color=#FF0000>Red</color>", .Tier = 42};
    for (int id = 1; id <= 6; ++id) {
        mine.ArenaSlimeInfos.push_back({.Id = id,
                                        .slimeColor = 9,
                                        .Hp = 400,
                                        .Atk = 90,
                                        .Spd = 90,
                                        .Def = 170,
                                        .SkillId = id == 1 ? 99 : 3,
                                        .SkillLevel = 1});
    }
    ArenaPartyInfo theirs = mine;
    theirs.NickName = "Rival";
    ArenaBattle& battle = Enter(mine, theirs);
    Play({"wait 8"});

    EXPECT_EQ(battle.teams[0].fighters.size(), size_t(ArenaPartyInfo::kMaxSlimes));
    EXPECT_EQ(battle.teams[0].fighters[0]->skillData, nullptr);
    EXPECT_NE(battle.teams[0].fighters[1]->skillData, nullptr);
    for (const char* part : {"fights with its first 5", "Skill 99 at level 1 of slime 1 has no", "SkillIcon has no row",
                             "TierIndex has no row for tier 42"}) {
        EXPECT_TRUE(Logged(part)) << part;
    }
    // A defence of 170 still takes a point from every hit.
    EXPECT_LT(battle.teams[1].iTeamHP, battle.teams[1].maxTeamHP);
    EXPECT_GT(battle.teams[1].fighters[0]->nftData.battleData->hurtDamage, 0);

    const auto* name = GameObject::Find("MyTeam")->GetInChildren<Label>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetText(), Markup::Escape(mine.NickName));
}

ArenaPartyInfo Sturdy(std::string name) {
    ArenaPartyInfo party{.NickName = std::move(name), .Tier = 9};
    for (int id = 1; id <= 2; ++id) {
        party.ArenaSlimeInfos.push_back({.Id = id, .slimeColor = id, .Hp = 1'000'000, .Atk = 10, .Spd = 50, .Def = 40});
    }
    return party;
}

// At speed x2 the battle runs 2.25 times as fast as real time, so the surrender lock of ten battle seconds ends after
// 4.4 seconds and the clock has run about nine seconds by then. A pause stops it.
TEST_F(ArenaScene, TheSpeedButtonRunsBattleTimeFaster) {
    ArenaBattle& battle = Enter(Sturdy("Bloop"), Sturdy("Rival"));
    Play({"tap btGameSpeed", "expect txGameSpeed x2", "wait 4"});
    EXPECT_FALSE(battle.CanSurrender());
    EXPECT_NEAR(battle.now, 9, 0.3);
    Play({"wait 0.6"});
    EXPECT_TRUE(battle.CanSurrender());
    Play({"tap btPause", "wait 0.1"});
    const double paused = battle.now;
    Play({"wait 3"});
    EXPECT_EQ(battle.now, paused);
    // The speed button leaves a pause at half speed, then gives full speed.
    Play({"tap btGameSpeed", "expect txGameSpeed x1", "wait 1"});
    EXPECT_NEAR(battle.now, paused + 0.5, 0.1);
    Play({"tap btGameSpeed", "expect txGameSpeed x1", "wait 1"});
    EXPECT_NEAR(battle.now, paused + 1.5, 0.1);
}

// Where a text in the world is drawn.
Rect Drawn(const TextMesh& mesh) {
    const Vec2 size = mesh.Size() * mesh.Host().Scale().XY();
    return {mesh.Host().Position().XY() - size / 2, size};
}

ArenaPartyInfo Quick(std::string name, int slimes) {
    ArenaPartyInfo party{.NickName = std::move(name), .Tier = 9};
    for (int id = 1; id <= slimes; ++id) {
        party.ArenaSlimeInfos.push_back({.Id = id,
                                         .slimeColor = id % 6 + 1,
                                         .Hp = 400'000,
                                         .Atk = 4000 + 1500 * id,
                                         .Spd = 400,
                                         .Def = 40,
                                         .SkillId = 12,
                                         .SkillLevel = 1});
        party.ArenaSlimeInfos.back().parts = {.body = 2005, .eye = 12, .mouth = 2, .foot = 2, .head = 6, .acc = 12};
    }
    return party;
}

// Five quick slimes at speed x2 against two: four or five numbers rise over each of the two at once. In every frame
// no two shown numbers cover each other, nor any HP figure.
TEST_F(ArenaScene, ShowingNumbersNeverCoverEachOtherOrAnHpFigure) {
    const ArenaBattle& battle = Enter(Quick("Bloop", 5), Quick("Rival", 2));
    Play({"tap btGameSpeed"});
    size_t mostShown = 0;
    for (int frame = 0; frame < 600 && !battle.ended; ++frame) {
        driver.GetEngine().RunFrame();
        std::vector<Rect> numbers;
        std::vector<Rect> figures;
        for (TextMesh* mesh : GameObject::Find("ArenaField")->GetAllInChildren<TextMesh>()) {
            if (!mesh->Host().IsActiveInTree() || mesh->text.empty()) continue;
            (mesh->Host().name == "Number" ? numbers : figures).push_back(Drawn(*mesh));
        }
        mostShown = std::max(mostShown, numbers.size());
        for (size_t one = 0; one < numbers.size(); ++one) {
            for (const Rect& figure : figures) ASSERT_FALSE(Overlap(numbers[one], figure)) << "frame " << frame;
            for (size_t other = one + 1; other < numbers.size(); ++other) {
                ASSERT_FALSE(Overlap(numbers[one], numbers[other])) << "frame " << frame;
            }
        }
    }
    EXPECT_GE(mostShown, 8U);
}

// Where a sprite in the world is drawn.
Rect Drawn(const SpriteRenderer& sprite) {
    const Vec2 size = sprite.size.value_or(Vec2{}) * sprite.Host().Scale().XY();
    return {sprite.Host().Position().XY() - size / 2, size};
}

// Five slimes a side with every status on the front ones: no slime's icons cover another slime's bars, at the
// closest spawn points too, whichever statuses show.
TEST_F(ArenaScene, StatusIconsStayClearOfTheNeighboursBars) {
    Play({"arena battle largest 5", "wait 1.2", "arena calm", "arena cast theirs 0 13 10", "arena cast theirs 1 14 10",
          "arena cast theirs 2 15 10", "arena cast theirs 1 17 5"});
    size_t mostIcons = 0;
    for (int frame = 0; frame < 240; ++frame) {
        if (frame == 90) Play({"arena cast theirs 0 16 10"});
        driver.GetEngine().RunFrame();
        std::vector<std::pair<const GameObject*, Rect>> bars;
        std::vector<std::pair<const GameObject*, Rect>> icons;
        for (ArenaSlime* slime : GameObject::Find("ArenaField")->GetAllInChildren<ArenaSlime>()) {
            const GameObject& host = slime->Host();
            if (!host.IsActiveInTree()) continue;
            for (SpriteRenderer* sprite : host.FindChild("objHud")->GetAllInChildren<SpriteRenderer>()) {
                if (sprite->Host().IsActiveInTree()) bars.emplace_back(&host, Drawn(*sprite));
            }
            std::vector<Rect> shown;
            host.GetInChildren<ArenaBuffContent>()->Reach(shown);
            for (const Rect& icon : shown) icons.emplace_back(&host, icon);
        }
        mostIcons = std::max(mostIcons, icons.size());
        for (const auto& [owner, icon] : icons) {
            for (const auto& [other, bar] : bars) {
                if (owner != other) ASSERT_FALSE(Overlap(icon, bar)) << owner->name << " over " << other->name;
            }
        }
    }
    EXPECT_GE(mostIcons, 4U);
}

// A skill lifts its caster and the slimes it hits above the dimmed field, and keeps every bar above them; the parts of
// a model take their first part's colour and flips.
TEST_F(ArenaScene, HighlightedSlimesStayUnderTheirBars) {
    ArenaBattle& battle = Enter(Quick("Bloop", 2), Quick("Rival", 2));
    Play({"wait 1.2", "arena calm", "arena cast mine 0 12", "wait 0.6"});
    const auto layerOf = [](const char* fighter) {
        return GameObject::Find(fighter)->FindChild("Body")->GetSortingGroup()->sortingLayer;
    };
    EXPECT_EQ(layerOf("FighterArenaMyTeam[0]"), PSpriteRenderCopy::kSkillLayer);
    EXPECT_EQ(layerOf("FighterArenaEnemy[0]"), PSpriteRenderCopy::kSkillLayer);
    EXPECT_EQ(layerOf("FighterArenaMyTeam[1]"), PSpriteRenderCopy::kRestLayer);
    const GameObject& shade = *GameObject::Find("skillBGCanvas");
    EXPECT_TRUE(shade.IsActive());
    const SpriteRenderer& dim = *shade.GetInChildren<SpriteRenderer>();
    const SpriteRenderer& bar =
        *GameObject::Find("FighterArenaEnemy[0]")->FindChild("objHud")->GetInChildren<SpriteRenderer>();
    const GameObject& body = *GameObject::Find("FighterArenaEnemy[0]")->FindChild("Body");
    EXPECT_EQ(dim.sortingLayer, PSpriteRenderCopy::kSkillLayer);
    EXPECT_EQ(bar.sortingLayer, PSpriteRenderCopy::kSkillLayer);
    EXPECT_LT(dim.sortingOrder, body.GetSortingGroup()->sortingOrder);
    EXPECT_LT(body.GetSortingGroup()->sortingOrder, bar.sortingOrder);

    PSpriteRenderCopy& copier = *body.Get<PSpriteRenderCopy>();
    ASSERT_FALSE(copier.chileRenders.empty());
    copier.parentSpriteRender->color = Palette::Coral;
    copier.parentSpriteRender->flipY = true;
    Play({"wait 1.5"});
    for (const Ref<SpriteRenderer>& part : copier.chileRenders) {
        EXPECT_EQ(part->color, Palette::Coral);
        EXPECT_TRUE(part->flipY);
        EXPECT_EQ(part->sortingLayer, PSpriteRenderCopy::kRestLayer);
    }
    EXPECT_EQ(layerOf("FighterArenaEnemy[0]"), PSpriteRenderCopy::kRestLayer);
    EXPECT_FALSE(battle.skillBG);
}

// Where a renderer sorts: by its outermost sorting group, or by itself.
std::pair<SortingLayer, int> SortOf(const Renderer& renderer) {
    const Sortable* sort = &renderer;
    for (const GameObject* object = &renderer.Host(); object; object = object->Parent()) {
        if (const SortingGroup* group = object->GetSortingGroup()) sort = group;
    }
    return {sort->sortingLayer, sort->sortingOrder};
}

// Five slimes a side wearing every status look while skills fly and land: every bar and its figure draws over all
// else on the sand, the neighbours' bodies, status looks, shots and effects included; only the numbers draw higher.
TEST_F(ArenaScene, BarsDrawOverEverythingElseOnTheSand) {
    Play({"arena battle largest 5", "wait 1.2", "arena calm", "arena cast theirs 0 13 10", "arena cast theirs 1 14 10",
          "arena cast theirs 2 15 10", "arena cast theirs 1 17 5", "arena cast mine 0 12 10"});
    size_t mostOthers = 0;
    for (int frame = 0; frame < 90; ++frame) {
        if (frame == 30) Play({"arena cast theirs 0 16 10"});
        driver.GetEngine().RunFrame();
        std::optional<std::pair<SortingLayer, int>> lowestBar;
        std::vector<std::pair<std::string, std::pair<SortingLayer, int>>> others;
        for (const char* root : {"ArenaField", "SkillObjectPool", "BulletObjectPool"}) {
            for (Renderer* renderer : GameObject::Find(root)->GetAllInChildren<Renderer>()) {
                const GameObject& host = renderer->Host();
                if (!host.IsActiveInTree() || renderer->sortingLayer == SortingLayer::Overlay) continue;
                bool inHud = false;
                for (const GameObject* up = &host; up && !inHud; up = up->Parent()) inHud = up->name == "objHud";
                const auto sort = SortOf(*renderer);
                if (inHud) {
                    lowestBar = std::min(lowestBar.value_or(sort), sort);
                } else {
                    others.emplace_back(host.name, sort);
                }
            }
        }
        ASSERT_TRUE(lowestBar);
        mostOthers = std::max(mostOthers, others.size());
        for (const auto& [name, sort] : others) ASSERT_LT(sort, *lowestBar) << name << " in frame " << frame;
    }
    EXPECT_GE(mostOthers, 40U);
}

// A surrender confirmed during a pause waits, as every end does, for battle time to run: the banner shows over the
// pause, and the speed and pause buttons still act in the two battle seconds before the report.
TEST_F(ArenaScene, ASurrenderDuringAPauseWaitsForThePauseToEnd) {
    const ArenaBattle& battle = Enter(Sturdy("Bloop"), Sturdy("Rival"));
    Play({"wait 11", "tap btPause", "until visible objPaused", "tap btSurrend", "until popup PopupBoxYesNo",
          "tap btYes", "until visible objEndBanner", "wait 3"});
    EXPECT_FALSE(Finder::Find("objPaused").empty());
    EXPECT_FALSE(battle.endArenaReqCheck);
    Play({"tap btResume", "wait 0.5", "tap btPause", "wait 3"});
    EXPECT_FALSE(battle.endArenaReqCheck);
    Play({"tap btGameSpeed", "expect txGameSpeed x1", "wait 4"});
    EXPECT_TRUE(battle.endArenaReqCheck);
    EXPECT_TRUE(Finder::Find("objControls").empty());
    EXPECT_EQ(battle.arenaBattleResult, EArenaBattleResult::Surrender);
}

// Ends a battle fought through the backend with a surrender and a knock-out of the rivals, in the order asked: the
// banner names the way that the report tells, and the result opens with the result that it sent. Once the knock-out
// has decided, the speed and pause buttons act no more, while the surrender can still be given until the report.
void ArenaScene::EndWithSurrenderAndKnockOut(bool surrenderFirst, StringId banner, const char* resultBanner,
                                             EArenaBattleResult result) {
    Play({"arena battle 0 3", "wait 1.5"});
    ArenaBattle& battle = *GameObject::Find(ArenaModeManager::kObjectName)->Require<ArenaModeManager>().Battle();
    battle.surrenderLock = 0;
    // A minute on, for the backend, which pays no knock-out sooner than the winners could have dealt it.
    battle.endSecond -= 60;
    Time::SkipDate(TimeSpan::FromSeconds(60));
    const auto knockOut = [&] {
        for (const auto& rival : battle.teams[1].fighters) rival->hurtBox.OnHitDamage(1e9, PDamageType::Normal);
        Play({"wait 0.1"});
        EXPECT_FALSE(Finder::Find("btPause").at(0)->Require<Button>().IsInteractable());
        EXPECT_FALSE(Finder::Find("btGameSpeed").at(0)->Require<Button>().IsInteractable());
    };
    const auto bannerText = [] { return Finder::TextOf(*Finder::Find("objEndBanner").at(0)).value_or(""); };
    if (!surrenderFirst) knockOut();
    Play({"tap btSurrend", "until popup PopupBoxYesNo", "tap btYes", "wait 0.1"});
    if (surrenderFirst) knockOut();
    EXPECT_EQ(bannerText(), Tr(banner));
    Play({"until popup PopupBoxArenaResult 30", std::string("until visible ") + resultBanner});
    EXPECT_EQ(bannerText(), Tr(banner));
    EXPECT_EQ(battle.teams[0].battleResult, result);
    EXPECT_EQ(UserManager::Ins().arenaIngameData.battleResult, result);
}

TEST_F(ArenaScene, TheBannerAndTheReportFollowAKnockOutAfterASurrender) {
    EndWithSurrenderAndKnockOut(true, Str::ArenaKnockOut, "objWin", EArenaBattleResult::Win);
}

TEST_F(ArenaScene, TheBannerAndTheReportFollowASurrenderAfterAKnockOut) {
    EndWithSurrenderAndKnockOut(false, Str::ArenaGiveUp, "objLose", EArenaBattleResult::Surrender);
}

// Nothing in the battle shakes the camera, its legendary skills included; a shake that is published runs on game
// time, so it stands still while the battle is paused and ends once its length of game time has passed.
TEST_F(ArenaScene, TheCameraStaysStillAndAShakeRunsOnGameTime) {
    Enter(Quick("Bloop", 2), Quick("Rival", 2));
    int shakes = 0;
    UserManager::Ins().ArenaCameraSkillShake.Subscribe(GameObject::Find("ArenaField"), [&](float) { ++shakes; });
    Play({"wait 1.2", "arena calm"});
    for (int skill = 13; skill <= 18; ++skill) {
        Play(
            {"arena cast mine 0 " + std::to_string(skill), "arena cast theirs 0 " + std::to_string(skill), "wait 0.6"});
    }
    EXPECT_EQ(shakes, 0);

    GameObject& holder = *GameObject::Find("CameraHolder");
    const MainCameraShake& shake = holder.Require<MainCameraShake>();
    const Vec3 rest = holder.localPosition;
    Play({"tap btPause"});
    UserManager::Ins().ArenaCameraSkillShake.Publish(1);
    for (int frame = 0; frame < 120; ++frame) {
        driver.GetEngine().RunFrame();
        ASSERT_EQ(holder.localPosition, rest) << "frame " << frame;
    }
    EXPECT_TRUE(shake.IsShaking());
    Play({"tap btResume", "wait 0.5"});
    EXPECT_TRUE(shake.IsShaking());
    Play({"wait 0.6"});
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_EQ(holder.localPosition, rest);
}

// The end banner stays readable under the clock, over the panel of a failed report and over the loading cover of the
// next try.
TEST_F(ArenaScene, TheEndBannerStaysClearOfTheClockAndTheReportsPanelAndCover) {
    Enter(Quick("Bloop", 2), Quick("Rival", 2));
    Play({"wait 11", "fail EndArena transport", "tap btSurrend", "until popup PopupBoxYesNo", "tap btYes",
          "until visible btSendAgain 30", "until popup PopupBoxYes", "tap PopupBoxYes/btYes"});
    const auto rectOf = [](const std::string& path) { return Finder::ScreenRect(*Finder::Find(path).at(0)); };
    const Rect banner = rectOf("objEndBanner");
    EXPECT_FALSE(Overlap(banner, rectOf("Clock")));
    EXPECT_FALSE(Overlap(banner, rectOf("objReportFailed/ReportPanel")));
    Play({"fail EndArena late", "tap btSendAgain", "until popup PopupBoxLoading", "wait 0.5"});
    // The spinner turns inside the badge that holds it.
    const GameObject& badge = *Finder::Find("PopupBoxLoading/Spinner").at(0)->Parent();
    EXPECT_FALSE(Overlap(rectOf("objEndBanner"), Finder::ScreenRect(badge)));
}

// The burn's icon fills with the share of its ticks that have run, and the shield bar shows its figure.
TEST_F(ArenaScene, StatusIconsFillAsTheyRunAndTheShieldShowsItsFigure) {
    ArenaBattle& battle = Enter(Quick("Bloop", 2), Quick("Rival", 2));
    Play({"wait 1.2", "arena calm", "arena cast theirs 0 13 10", "arena cast theirs 1 17 5", "wait 2.2"});
    const ArenaFighter& burning = *battle.teams[0].fighters[0];
    const ArenaStatusRow::Icon& burn = burning.hurtBox.arenaBuffContent.Of(BuffDeBuffType::Burn);
    ASSERT_TRUE(burn.shown);
    ASSERT_GT(burn.current, 0);
    const ArenaBuffContent& row = *GameObject::Find("FighterArenaMyTeam[0]")->GetInChildren<ArenaBuffContent>();
    EXPECT_FLOAT_EQ(*row.FillOf(BuffDeBuffType::Burn), float(burn.current) / float(burn.duration));
    EXPECT_FALSE(row.FillOf(BuffDeBuffType::Freeze));

    const ArenaFighter& shielded = *battle.teams[1].fighters[0];
    ASSERT_GT(shielded.hurtBox.iSlimeShiled, 0);
    const GameObject& shieldBar =
        *GameObject::Find("FighterArenaEnemy[0]")->FindChild("objHud")->FindChild("shiledSliderBar");
    EXPECT_TRUE(shieldBar.IsActive());
    EXPECT_EQ(shieldBar.GetInChildren<TextMesh>()->text, std::to_string(shielded.hurtBox.iSlimeShiled));
}

// A card's skill icon lights up by the share of the cooldown that has run, stays where a stopped count stands, and is
// full once the slime is out of the battle.
TEST_F(ArenaScene, TheSkillIconLightsUpAsTheCooldownRuns) {
    ArenaBattle& battle = Enter(Quick("Bloop", 2), Quick("Rival", 2));
    const ArenaFighter& fighter = *battle.teams[0].fighters[0];
    const auto fill = [] { return Finder::Find("SkillContent[0]/imgSkillfill").at(0)->Require<Image>().fill.amount; };
    Play({"wait 1"});
    ASSERT_TRUE(fighter.skillRunning);
    ASSERT_GT(fighter.skillCounter, 0);
    ASSERT_LT(fighter.skillCounter, fighter.skillCoolTime / 2);
    EXPECT_FLOAT_EQ(fill(), fighter.skillCounter / fighter.skillCoolTime);

    Play({"arena calm", "wait 0.5"});
    EXPECT_FLOAT_EQ(fill(), fighter.skillCounter / fighter.skillCoolTime);
    Play({"wait 10"});
    battle.Surrender();
    Play({"wait 1"});
    ASSERT_TRUE(battle.ended);
    EXPECT_FLOAT_EQ(fill(), 1);
}

// What the card of the player's slime `index` shows: the skull, the skill fill, the attack fill and the seconds.
struct CardLook {
    bool skull;
    float skill;
    float attack;
    std::string seconds;
};
CardLook CardOf(int index) {
    const std::string card = "SkillContent[" + std::to_string(index) + "]/";
    const auto part = [&](const char* name) { return Finder::Find(card + name).at(0); };
    return {!Finder::Find(card + "objDead").empty(), part("imgSkillfill")->Require<Image>().fill.amount,
            part("imgNormalAttackfill")->Require<Slider>().Value(),
            part("txSkillCoolCount")->Require<Label>().GetText()};
}

// A slime that falls shows the dead cover at once. After a knock-out win every card shows it, the living slimes' too,
// with both fills full and no seconds, in the battle and behind the result.
TEST_F(ArenaScene, AfterAKnockOutEveryCardShowsTheDeadCover) {
    Play({"arena battle 0 3", "wait 1.5"});
    ArenaBattle& battle = *GameObject::Find(ArenaModeManager::kObjectName)->Require<ArenaModeManager>().Battle();
    ASSERT_EQ(battle.teams[0].fighters.size(), 3U);
    ASSERT_FALSE(CardOf(0).skull);
    ASSERT_FALSE(CardOf(0).seconds.empty());
    battle.teams[0].fighters[2]->hurtBox.OnHitDamage(1e9, PDamageType::Normal);
    Play({"wait 0.1"});
    EXPECT_TRUE(CardOf(2).skull);
    EXPECT_FALSE(CardOf(0).skull);
    // A minute on, for the backend, which pays no knock-out sooner than the winners could have dealt it.
    battle.endSecond -= 60;
    Time::SkipDate(TimeSpan::FromSeconds(60));
    for (const auto& rival : battle.teams[1].fighters) rival->hurtBox.OnHitDamage(1e9, PDamageType::Normal);
    Play({"wait 0.1"});
    ASSERT_EQ(battle.arenaBattleResult, EArenaBattleResult::Win);
    for (const bool result : {false, true}) {
        if (result) Play({"until popup PopupBoxArenaResult 30"});
        for (int index = 0; index < 3; ++index) {
            const CardLook look = CardOf(index);
            EXPECT_TRUE(look.skull) << index << (result ? " behind the result" : "");
            EXPECT_FLOAT_EQ(look.skill, 1) << index;
            EXPECT_FLOAT_EQ(look.attack, 1) << index;
            EXPECT_EQ(look.seconds, "") << index;
        }
    }
}

// A surrender puts the dead cover on every card at once, and a slime that falls in the two seconds before the report
// keeps it.
TEST_F(ArenaScene, ASurrenderPutsTheDeadCoverOnEveryCard) {
    ArenaBattle& battle = Enter(Quick("Bloop", 2), Quick("Rival", 1));
    Play({"wait 1.5"});
    ASSERT_FALSE(CardOf(0).skull);
    battle.surrenderLock = 0;
    battle.Surrender();
    Play({"wait 0.1"});
    EXPECT_TRUE(CardOf(0).skull);
    EXPECT_TRUE(CardOf(1).skull);
    EXPECT_EQ(CardOf(0).seconds, "");
    battle.teams[0].fighters[1]->hurtBox.OnHitDamage(1e9, PDamageType::Normal);
    Play({"wait 0.1"});
    EXPECT_TRUE(CardOf(0).skull);
    EXPECT_TRUE(CardOf(1).skull);
}

// While the surrender lock runs the give-up button is dimmed and refuses taps, and the bar of the lock keeps off its
// label; once the lock has run out the button is live and the bar gone.
TEST_F(ArenaScene, TheLockedGiveUpButtonStaysReadable) {
    Enter(Quick("Bloop", 2), Quick("Rival", 2));
    Play({"wait 5"});
    GameObject& button = *Finder::Find("btSurrend").at(0);
    const std::vector<GameObject*> lock = Finder::Find("btSurrend/noTouchSurrend");
    ASSERT_EQ(lock.size(), 1U);
    EXPECT_FALSE(button.Require<Button>().IsInteractable());
    EXPECT_FALSE(Overlap(Finder::ScreenRect(*lock[0]), Finder::ScreenRect(button.GetInChildren<Label>()->Host())));
    Play({"wait 5.5"});
    EXPECT_TRUE(button.Require<Button>().IsInteractable());
    EXPECT_TRUE(Finder::Find("btSurrend/noTouchSurrend").empty());
}

}  // namespace
