#pragma once

#include <array>

#include "arena/cards/ArenaNFTSlimeContent.h"
#include "records/Arena.h"

// The widgets that the lobby's rows, the ranking and the histories share.

using PartyCardSlots = std::array<Ref<ArenaNFTSlimeContent>, ArenaPartyInfo::kMaxSlimes>;

// A row of small slime cards, bound to the slots.
ui::Node PartyCards(PartyCardSlots& slots, UsingPopupBox mode);
// Shows the party's slimes in order and hides the slots left over. A party of more than five is logged, and shows its
// first five.
void ShowCards(const PartyCardSlots& slots, const ArenaPartyInfo& party, UsingPopupBox mode);

// A party's combat power after a sword, as the rows of the lobby and the ranking show it.
ui::Node CombatPowerLine(ui::Slot<Label> label, float fontSize, float iconSize);

// The round badge of a battle's result with its word.
ui::Node ResultBadge(ui::Slot<Image> image, ui::Slot<Label> label);
void ShowResult(Image& image, Label& label, EArenaBattleResult result);

// An icon with a line under it, for a list with nothing in it.
ui::Node EmptyNotice(StringId text, Sprite icon);
