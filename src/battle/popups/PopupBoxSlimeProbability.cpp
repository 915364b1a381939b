/*
 * Shows percentages for the draw of each kind and for merges by their number of heroes. Build
 * creates the cards with a dash for each chance and binds their labels into three arrays; OnStart
 * looks the chances up in two title tables and writes over the dashes. The array index links both
 * steps: it is the distance from Fire or HeroFire, or the number of heroes. An entry without a
 * table row keeps its dash.
 */
#include "battle/popups/PopupBoxSlimeProbability.h"

#include "backend/TitleData.h"
#include "battle/slimes/SlimeArt.h"
#include "battle/slimes/SlimeRecords.h"
#include "core/player/UserManager.h"
#include "platform/base/Lists.h"
#include "strings/RunScreens.h"

namespace {

// Relies on the three colours having consecutive enum values in the same order among plain kinds
// and heroes. Reordering the enum would put chances on the wrong cards.
PSlimeProperty KindAfter(PSlimeProperty first, int steps) {
    return PSlimeProperty(int(first) + steps);
}

// The label is bound through a reference to the caller's array slot, which is how OnStart reaches
// it later.
ui::Node ChanceCard(Tone tone, PSlimeProperty kind, Ref<Label>& chance) {
    return ui::Card(tone, {ui::Icon(SlimePortrait(kind, 1), 150)},
                    {ui::Outlined(chance, "-").Name(Format("txSpawn{0}", kind)).FontSize(38)});
}

ui::Node Section(StringId heading, const ui::Node& content) {
    return ui::Inset({ui::Label(heading).Color(Palette::Accent), content}).Gap(14).FillY();
}

// An eighth of kWhole reads "12.5%". The factor 100.0 makes the division a floating one; with
// integers the decimal would be lost.
void ShowChance(Label& label, int partsOfWhole) {
    label.SetText(Format("{0:##0.0}%", partsOfWhole * 100.0 / kWhole));
}

}  // namespace

void PopupBoxSlimeProbability::Build() {
    ui::Dialog(*this, Str::SlimeOddsTitle,
               {ui::Row({Section(Str::SlimeOddsSummon, SpawnOdds()), Section(Str::SlimeOddsMerge, MergeOdds())})})
        .MaxWidth(1640)
        .OnClose(this, &PopupBoxSlimeProbability::CloseSelf);
}

ui::Node PopupBoxSlimeProbability::SpawnOdds() {
    ui::Nodes cards;
    for (int i = 0; i < Count(txSpawnProbabilitys); ++i) {
        cards.push_back(ChanceCard(Tone::Blue, KindAfter(PSlimeProperty::Fire, i), txSpawnProbabilitys[i]));
    }
    for (int i = 0; i < Count(txSpawnProbabilityHeros); ++i) {
        cards.push_back(ChanceCard(Tone::Gold, KindAfter(PSlimeProperty::HeroFire, i), txSpawnProbabilityHeros[i]));
    }
    // The column count equals the number of plain kinds, so these fill the first row and each hero
    // lands below its colour.
    return ui::Grid(Count(txSpawnProbabilitys), {210, 262}, cards).Gap(12);
}

ui::Node PopupBoxSlimeProbability::MergeOdds() {
    ui::Nodes recipes;
    // The index is itself the number of heroes, so the four rows run from 0 to 3.
    for (int heroes = 0; heroes < Count(txMergeProbabilitys); ++heroes) {
        ui::Nodes parts;
        for (int i = 0; i < kSlimesInMerge; ++i) {
            // Heroes take the first places: with two heroes, slots 0 and 1 show HeroFire and slot
            // 2 shows Fire. The table is keyed by the number of heroes alone, so the fire
            // portraits stand for any colour.
            const PSlimeProperty kind = i < heroes ? PSlimeProperty::HeroFire : PSlimeProperty::Fire;
            parts.push_back(ui::Icon(SlimePortrait(kind, 1), 104));
        }
        parts.push_back(ui::Icon("UI/Icon/Next", 48).Margin(10, 0, 10, 0));
        parts.push_back(ui::Icon("UI/Icon/Crown", 60));
        parts.push_back(
            ui::Label(txMergeProbabilitys[heroes], "-").Name(Format("txMerge{0}", heroes)).FontSize(40).Right().Grow());
        recipes.push_back(ui::Tile({ui::Row(parts).Gap(2).Fill()}).Padding(24, 4));
    }
    return ui::Grid(1, {670, 125}, recipes).Gap(12);
}

void PopupBoxSlimeProbability::OnStart() {
    const UserManager& user = UserManager::Ins();
    const int map = param->mapSelectCheck ? param->selectMapNum : int(user.selectMap);
    const auto showSpawnChance = [&](Label& label, PSlimeProperty kind) {
        // A row is found by kind and map together; the kind alone would give the chance of some
        // other map.
        const SlimeFrequency* row = FindIf(TitleTable<SlimeFrequency>(), [&](const SlimeFrequency& candidate) {
            return candidate.SlimeID == int(kind) && candidate.MapID == map;
        });
        // The boost selects another column of the same row, for plain kinds as well as heroes, and
        // does not scale the normal chance.
        if (row) ShowChance(label, user.HasBoost(EBuffName::heroslimeboost) ? row->BoostFrequency : row->Frequency);
    };
    // One loop fills both arrays, so they must stay equal in length.
    for (int i = 0; i < Count(txSpawnProbabilitys); ++i) {
        showSpawnChance(*txSpawnProbabilitys[i], KindAfter(PSlimeProperty::Fire, i));
        showSpawnChance(*txSpawnProbabilityHeros[i], KindAfter(PSlimeProperty::HeroFire, i));
    }
    for (int heroes = 0; heroes < Count(txMergeProbabilitys); ++heroes) {
        // Merge chances depend on neither the map nor the boost.
        const auto* row = FindBy(TitleTable<SlimeMergeFrequency>(), &SlimeMergeFrequency::HeroCount, heroes);
        if (row) ShowChance(*txMergeProbabilitys[heroes], row->Frequency);
    }
}

void PopupBoxSlimeProbability::Close() {
    param->subjectReturn.Publish(true);
}
