/*
 * Builds the two-column window for one slime and the small pieces that go into it. Overlay wraps
 * Window for panels that lie on a screen, and hands the same close callback to the dialog and to
 * the shade behind it.
 */
#include "economy/slime/SlimeSheet.h"

#include "core/player/UserManager.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Lists.h"
#include "strings/Nft.h"

namespace SlimeSheet {

ui::DialogNode Window(Component& owner, const ui::Nodes& slime, const ui::Nodes& facts) {
    // The extra 40 leaves room for a portrait's side padding: 380 + 18 + 18 = 416 of 420.
    const ui::Node left = ui::Column(slime).Width(kPortraitSide + 40).Gap(12);
    return ui::Dialog(owner, Str::NftSheetTitle, {ui::Row({left, ui::Column(facts).Width(780).Gap(14)}).Gap(32)})
        .MaxWidth(kUnbounded);
}

void Overlay(Component& owner, const ui::Nodes& slime, const ui::Nodes& facts, const std::function<void()>& onClose) {
    Window(owner, slime, facts).OnClose(&owner, onClose);
    const ui::Node shade = ui::Tappable({ui::Solid(Palette::Ink.WithAlpha(0.55f)).Fill()})
                               .Name("Shade")
                               .Overlay()
                               .Still()
                               .Sound("BackClick")
                               .OnClick(&owner, onClose);
    ui::FullScreen(owner, {shade}).Overlay();
    // The shade is added after the window, so it has to become the first child to lie behind it;
    // otherwise it would cover the window.
    shade.object->SetSiblingIndex(0);
}

ui::Node Fact(Sprite icon, ui::Text caption, const ui::Node& value) {
    const ui::Node line = ui::Row({ui::Icon(icon, 52), ui::Label(std::move(caption)).Muted(), value.Grow()});
    return ui::Tile({line.FillX().Gap(14)}).FillX();
}

ui::Node ExpBar(ui::Slot<Slider> bar, ui::Slot<Label> text, Tone tone) {
    return ui::ProgressBar(bar, tone).Height(44).Add(ui::Outlined(text).FontSize(26));
}

void Fill(Slider& bar, ExpProgress progress) {
    // The range goes first, so that the value is set against the new maximum.
    bar.SetRange(0, float(progress.maximum));
    bar.SetValue(float(progress.value));
}

std::string BonusText(int bonusId) {
    // An id missing from the list gives the no-bonus text.
    const NFTBonus* bonus = FindBy(UserManager::Ins().nftBonusList, &NFTBonus::BonusID, bonusId);
    return Tr(bonus ? bonus->StringID : Str::NftBonusNone);
}

}  // namespace SlimeSheet
