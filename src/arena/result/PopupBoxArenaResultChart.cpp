/*
 * Compares both parties of a battle slime by slime. Build creates a row for each possible slot on
 * both sides, and OnStart hides them all, then shows and fills as many as each party needs. Fill
 * sums a party's figures first, because each row shows its amounts as a share of them. The badges
 * come last, placed by the index that FindPOG returns, so slot order and party order must stay the
 * same.
 */
#include "arena/result/PopupBoxArenaResultChart.h"

#include "arena/battle/ArenaBattleRules.h"
#include "arena/result/ArenaResultChartSlimeContent.h"
#include "core/player/UserManager.h"
#include "core/strings/JsonManager.h"
#include "economy/slime/SlimeLook.h"
#include "platform/base/Log.h"
#include "strings/ArenaBattle.h"

namespace {

constexpr const char* kMvp = "UI/Arena/Mvp";
constexpr const char* kAce = "UI/Arena/Ace";

}  // namespace

int PopupBoxArenaResultChart::FindPOG(const std::vector<ArenaSlimeInfo>& slimes) {
    return ArenaBattleRules::FindPOG(slimes);
}

ui::Node PopupBoxArenaResultChart::Side(Slots& slots, StringId caption, const char* name) {
    ui::Nodes rows{ui::Label(caption).FontSize(34)};
    // The loop variable is a reference into the member array, so each new row is bound to its slot
    // there; a copy would leave the array empty.
    for (Ref<ArenaResultChartSlimeContent>& slot : slots) {
        rows.push_back(ui::View<ArenaResultChartSlimeContent>().Bind(slot));
    }
    return ui::Inset(rows).Gap(6).Padding(14).Name(name).Align(Anchor::Top).FillY();
}

void PopupBoxArenaResultChart::Build() {
    ui::Dialog(*this, Str::ArenaStatisticsTitle,
               {
                   ui::Row({ui::Icon("UI/Icon/Clock", 44), ui::Label(txBattleTime).FontSize(34), ui::Spacer().Width(60),
                            ui::Icon("UI/Icon/Sword", 36), ui::Label(Str::ArenaDamageDealt).Muted(),
                            ui::Icon("UI/Icon/Shield", 36), ui::Label(Str::ArenaDamageTaken).Muted(),
                            ui::Icon("UI/Icon/Plus", 36), ui::Label(Str::ArenaRecovery).Muted()})
                       .Gap(10),
                   ui::Row({Side(myPartyList, Str::ArenaMyTeam, "myPartyList"),
                            Side(opponentsList, Str::ArenaOpponentTeam, "opponentsList")})
                       .Gap(20),
               })
        .OnClose(this, &PopupBoxArenaResultChart::OnClickClose)
        .Large();
}

// Has to run before Fill, which switches rows on but never off; otherwise the unused rows of a
// small party would stay visible.
void PopupBoxArenaResultChart::ListOff() {
    for (Slots* slots : {&myPartyList, &opponentsList}) {
        for (const auto& slot : *slots) slot->Host().SetActive(false);
    }
}

void PopupBoxArenaResultChart::Fill(Slots& slots, const std::vector<ArenaSlimeInfo>& slimes) {
    int hit = 0;
    int hurt = 0;
    int recovery = 0;
    // The totals cover the whole party, even slimes that get no row. Damage of 300, 100 and 100
    // gives a total of 500, and the first row is measured as 300 of 500. Each slime must have its
    // battle data set.
    for (const ArenaSlimeInfo& slime : slimes) {
        hit += slime.battleData->hitDamage;
        hurt += slime.battleData->hurtDamage;
        recovery += slime.battleData->healDamage + slime.battleData->shieldDamage;
    }
    if (slimes.size() > slots.size())
        Log::Error("A party of {0} slimes shows its first {1}", slimes.size(), slots.size());
    // Stops at the shorter of the two, so a small party leaves the remaining rows hidden and a
    // large one does not run past the slots.
    for (size_t i = 0; i < std::min(slimes.size(), slots.size()); ++i) {
        slots[i]->Host().SetActive(true);
        slots[i]->Init(slimes[i], hit, hurt, recovery, SlimeLook::GradeBadge(slimes[i].Grade));
    }
}

void PopupBoxArenaResultChart::OnStart() {
    ListOff();
    txBattleTime->SetText(Tr(Str::ArenaBattleLength, ArenaBattleRules::ClockText(param->endTime)));
    const auto& mine = param->arenaMyPartyInfo.ArenaSlimeInfos;
    const auto& theirs = param->arenaOpponentPartyInfo.ArenaSlimeInfos;
    Fill(myPartyList, mine);
    Fill(opponentsList, theirs);
    // A draw counts for the player: the own side gets the MVP badge and the opponent the ACE, as
    // after a win.
    const bool won = param->battleResult == EArenaBattleResult::Win || param->battleResult == EArenaBattleResult::Draw;
    const auto badge = [](Slots& slots, const std::vector<ArenaSlimeInfo>& slimes, Sprite sprite) {
        // The cast turns a negative index into a very large one, so the single upper bound below
        // rejects it too. An empty party gets no badge, nor does a slime beyond the last slot.
        const auto index = size_t(FindPOG(slimes));
        if (!slimes.empty() && index < slots.size()) slots[index]->SetBadge(sprite);
    };
    badge(myPartyList, mine, won ? kMvp : kAce);
    badge(opponentsList, theirs, won ? kAce : kMvp);
}

void PopupBoxArenaResultChart::Close() {
    // Assigning a fresh record clears the stored log. This happens on each close, also when the
    // chart was opened from the battle result.
    UserManager::Ins().arenaBattleDetailLogDB = ArenaBattleLogDB();
}

void PopupBoxArenaResultChart::OnClickClose() {
    CloseSelf();
}
