/*
 * Pairs builders, which bind widgets into slots that the caller owns, with functions that later
 * write to those widgets. PartyCards therefore has to run before ShowCards, and ResultBadge before
 * ShowResult; the other two builders stand alone.
 */
#include "arena/lobby/ArenaLobbyLook.h"

#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "strings/ArenaLobby.h"

ui::Node PartyCards(PartyCardSlots& slots, UsingPopupBox mode) {
    ui::Nodes cards;
    // Taken by reference, so that the binding reaches the caller's slot and not a copy.
    for (Ref<ArenaNFTSlimeContent>& card : slots) {
        cards.push_back(ui::View<ArenaNFTSlimeContent>(ArenaNFTSlimeContent::Shape::Small, mode).Bind(card));
    }
    return ui::Row(cards).Gap(8).Align(Anchor::Left).FillY();
}

void ShowCards(const PartyCardSlots& slots, const ArenaPartyInfo& party, UsingPopupBox mode) {
    // A party of 7 gives 5 and is logged; a party of 3 gives 3, which leaves the slots 3 and 4
    // hidden.
    const int shown = std::min(Count(party.ArenaSlimeInfos), ArenaPartyInfo::kMaxSlimes);
    if (shown < Count(party.ArenaSlimeInfos)) {
        Log::Error("The party of {0} has {1} slimes; only {2} are shown", party.PlayFabId, Count(party.ArenaSlimeInfos),
                   shown);
    }
    for (int i = 0; i < ArenaPartyInfo::kMaxSlimes; ++i) {
        // Set for every slot and in both directions, because a refilled row may show more or fewer
        // slimes than before.
        slots[i]->Host().SetActive(i < shown);
        if (i >= shown) continue;
        slots[i]->SlimeUsingType = mode;
        slots[i]->InitData(party.ArenaSlimeInfos[i]);
    }
}

ui::Node CombatPowerLine(ui::Slot<Label> label, float fontSize, float iconSize) {
    return ui::Row({ui::Icon("UI/Icon/Sword", iconSize), ui::Label(label).FontSize(fontSize).Left()})
        .Gap(6)
        .Align(Anchor::Left)
        .FillX();
}

ui::Node ResultBadge(ui::Slot<Image> image, ui::Slot<Label> label) {
    return ui::Image(image, "UI/Arena/Result/Win")
        .Size(150, 72)
        .Add(ui::Outlined(label).FontSize(28).Overlay().Padding(10, 0));
}

void ShowResult(Image& image, Label& label, EArenaBattleResult result) {
    using enum EArenaBattleResult;
    // ResultBadge makes the label a child of the image, so hiding the image for a surrender hides
    // the word too. Any other result has to show it again in a row that is refilled.
    image.Host().SetActive(result != Surrender);
    switch (result) {
        case Win: image.SetSprite("UI/Arena/Result/Win"), label.SetText(Str::ArenaResultWin); break;
        case Lose: image.SetSprite("UI/Arena/Result/Lose"), label.SetText(Str::ArenaResultLose); break;
        case Draw: image.SetSprite("UI/Arena/Result/Draw"), label.SetText(Str::ArenaResultDraw); break;
        case Surrender: break;
    }
}

ui::Node EmptyNotice(StringId text, Sprite icon) {
    const ui::Node picture = ui::Icon(icon, 150).Color(Palette::White.WithAlpha(0.9f));
    // The motion is put on the icon's own object, so the text below stays still.
    Motion::Bob(*picture.object, 8, 2.6f);
    return ui::Column({picture, ui::Body(text).Color(Palette::Muted).MaxWidth(760)}).Gap(18).Fill();
}
