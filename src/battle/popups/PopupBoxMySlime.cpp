/*
 * Lays out a grid with one row per level, a star badge followed by six kinds, and records kind,
 * level and label of each counter in slimeList. OnStart walks that list, so Build must run first,
 * and fills each label with the number of matching towers from the param. The counts are taken
 * once and do not follow later changes.
 */
#include "battle/popups/PopupBoxMySlime.h"

#include "battle/slimes/SlimeArt.h"
#include "battle/slimes/TowerObject.h"
#include "strings/RunScreens.h"

void PopupBoxMySlime::Build() {
    using enum PSlimeProperty;
    constexpr std::array kKinds{Fire, Ice, Light, HeroFire, HeroIce, HeroLight};
    ui::Nodes cells;
    for (int level = 1; level <= kTopSlimeLevel; ++level) {
        cells.push_back(ui::Image(StarBadgePath(level)).Margin(20));
        for (const PSlimeProperty kind : kKinds) cells.push_back(Counter(kind, level));
    }
    // One column more than there are kinds, for the badge that opens each row: 6 + 1 = 7.
    ui::Dialog(*this, Str::MySlimesTitle, {ui::Inset({ui::Grid(int(kKinds.size()) + 1, {200, 120}, cells).Gap(10)})})
        .MaxWidth(1760)
        .OnClose(this, &PopupBoxMySlime::CloseSelf);
}

ui::Node PopupBoxMySlime::Counter(PSlimeProperty kind, int level) {
    // A later emplace_back may move the records, so this reference must not outlive the call.
    UISlimesList& entry = slimeList.emplace_back(UISlimesList{.type = kind, .Level = level});
    const ui::Node count = ui::Label(entry.txSlimeCount).Name(Format("tx{0}{1}", kind, level)).Grow();
    return ui::Tile({ui::Row({ui::Icon(SlimePortrait(kind, level), 100), count}).Gap(0).Fill()}).Padding(12, 4);
}

void PopupBoxMySlime::OnStart() {
    for (const UISlimesList& entry : slimeList) {
        // Empty references are skipped, and a kind and level without a tower shows "x 0".
        const auto count = std::ranges::count_if(param->spawnTowers, [&](const Ref<TowerObject>& tower) {
            return tower && tower->slimeInfo().SlimeID == entry.type && tower->slimeInfo().Level == entry.Level;
        });
        entry.txSlimeCount->SetText(Format("x {0}", count));
    }
}
