#pragma once

#include <functional>

#include "economy/slime/ExpProgress.h"
#include "platform/ui/Kit.h"

// What the panels that describe one slime have in common.
namespace SlimeSheet {

inline constexpr float kPortraitSide = 380;

// A window with the slime on the left and its facts on the right.
ui::DialogNode Window(Component& owner, const ui::Nodes& slime, const ui::Nodes& facts);
// That window over a shade, for a panel that lies on a screen rather than on a popup layer. A tap on the shade or on
// the close button calls `onClose`.
void Overlay(Component& owner, const ui::Nodes& slime, const ui::Nodes& facts, const std::function<void()>& onClose);

// A white tile with an icon, a caption and a value on one line.
ui::Node Fact(Sprite icon, ui::Text caption, const ui::Node& value);
ui::Node ExpBar(ui::Slot<Slider> bar, ui::Slot<Label> text, Tone tone);
void Fill(Slider& bar, ExpProgress progress);

// The text of an `NFTBonus` id.
std::string BonusText(int bonusId);

}  // namespace SlimeSheet
