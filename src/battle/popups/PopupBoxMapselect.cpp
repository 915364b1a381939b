/*
 * Lets the player choose a map and the kick start before a run, and reports the outcome through
 * UserManager's OnSelectMap: true to play, false when closed. Build makes the cards and fills
 * infinityMapList, which OnStart then uses to cover the maps not owned before it selects the
 * remembered one. A map choice is stored as soon as it is made, while the kick start is written on
 * confirming.
 */
#include "battle/popups/PopupBoxMapselect.h"

#include "battle/popups/PopupParams.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/popup/params/PopupBoxShopParam.h"
#include "core/strings/JsonManager.h"
#include "platform/base/Lists.h"
#include "platform/base/Strings.h"
#include "platform/system/Preferences.h"
#include "records/RunReward.h"
#include "strings/Battle.h"
#include "strings/RunScreens.h"

namespace {

// The user number in the key keeps the choices of several accounts on one device apart.
std::string PreferenceKey() {
    return UserManager::Ins().userNumber + "mapSelect";
}

// The item that unlocks a map carries the map's number in its name.
bool OwnsMap(PInfinityMap map) {
    const auto unlocks = [map](const ItemInstance& item) {
        return Contains(item.DisplayName, std::to_string(int(map)));
    };
    // Normal needs no item, so there is a map to fall back on even with an empty inventory.
    return map == PInfinityMap::Normal || FindIf(UserManager::Ins().inventoryItems, unlocks);
}

bool OwnsKickStart() {
    const ItemInstance* slots = FindIf(UserManager::Ins().inventoryItems, [](const ItemInstance& item) {
        return Contains(item.ItemId, EnumName(EItemClass::mineslot));
    });
    // The remaining uses of the first matching item are taken as the number of slots. No such
    // item, or one without a count, means no kick start.
    return slots && slots->RemainingUses.value_or(0) >= kKickStartSlots;
}

PInfinityMap RememberedMap() {
    // A stored number that is no map, or a map the player does not own now, gives Normal.
    const std::optional<PInfinityMap> map = EnumFromInt<PInfinityMap>(Preferences::GetInt(PreferenceKey()));
    return map && OwnsMap(*map) ? *map : PInfinityMap::Normal;
}

}  // namespace

void PopupBoxMapselect::Build() {
    const ui::Node maps = ui::Row({
        MapCard(PInfinityMap::Normal, Str::MapSelectMeadow, Tone::Green),
        MapCard(PInfinityMap::Red, Str::MapSelectVolcano, Tone::Red),
        MapCard(PInfinityMap::Blue, Str::MapSelectSnow, Tone::Blue),
        MapCard(PInfinityMap::Yellow, Str::MapSelectDesert, Tone::Gold),
    });
    const ui::Node play = ui::Button(btYes, Str::MapSelectPlay)
                              .Icon("UI/Icon/Play")
                              .FontSize(52)
                              .Size(400, 130)
                              .OnClick(this, &PopupBoxMapselect::OnClickConfirm);
    ui::Dialog(*this, Str::MapSelectTitle, {maps.Gap(28), ui::Row({KickStartOption(), ui::Spacer(), play}).FillX()})
        .Gap(40)
        .MaxWidth(1760)
        .OnClose(btNo, this, &PopupBoxMapselect::OnClickClose);
}

ui::Node PopupBoxMapselect::MapCard(PInfinityMap map, StringId name, Tone tone) {
    // The entry comes first so that the widgets below can be bound into it; OnStart and SelectMap
    // reach the card's cover and highlight through it.
    SelectInfinityMap& entry = infinityMapList.emplace_back(SelectInfinityMap{.infinitymap = map});
    const ui::Node face = ui::Column({
        ui::Image(Format("InGamePrefab/Map/{0}_Thumbnail", map)).Size(342, 228),
        ui::Outlined(name).FontSize(36).FillX().Height(70),
    });
    // The cover lies over the whole card and takes its taps, so a locked map leads to the shop
    // question instead of SelectMap. SelectMap does not test ownership itself and relies on this.
    const ui::Node cover = ui::Tappable({ui::Image("UI/Kit/Round").Color(Palette::Ink.WithAlpha(0.5f)).Overlay(),
                                         ui::Icon("UI/Icon/Lock", 120).Offset({0, -36})})
                               .Still()
                               .OnClick(this, &PopupBoxMapselect::OnClickDisableMap);
    const ui::Node tick = ui::Icon("UI/Kit/CheckOn", 72).At(Anchor::TopLeft, {-8, -8});
    Motion::PopIn(*tick.object);

    // The dice button is added after the cover, so the odds of a locked map can be looked up too.
    return ui::Tappable({face.Background(ui::Skin("Card", tone)).Padding(16).Gap(4)})
        .Name(Format("btMap{0}", map))
        .Bind(entry.btInfinityMap)
        .OnClick(this, [this, map] { SelectMap(map); })
        .Add(cover.Name("objDontHaveMap").Overlay().Bind(entry.objDontHaveMap))
        .Add(
            ui::Image("UI/Kit/Highlight").Name("objSelectMap").Overlay().Margin(-12).Add(tick).Bind(entry.objSelectMap))
        .Add(ui::IconButton("UI/Icon/Dice", 76)
                 .Name("btDetailInfo")
                 .At(Anchor::TopRight, {-6, 6})
                 .OnClick(this, [this, map] { OnClickDetailInfo(int(map)); }));
}

ui::Node PopupBoxMapselect::KickStartOption() {
    // The hint about the needed slots is bound to txKickStartLocked, which OnStart hides from
    // players who have them.
    const ui::Node texts = ui::Column({
        ui::Label(Str::KickStartTitle).FontSize(40),
        ui::Label(Tr(Str::MapSelectKickStartHint, kKickStartSlots)).Muted().Bind(txKickStartLocked),
    });
    return ui::Inset({ui::Row({
        ui::Icon("UI/Icon/KickStart", 100),
        texts.Gap(0).Align(Anchor::Left),
        ui::Switch(tgKickStart),
        ui::Tappable({ui::Icon("UI/Icon/Info", 68)})
            .Name("btKickStartInfo")
            .OnClick(this, &PopupBoxMapselect::OnClickKickStartInfo),
    })});
}

void PopupBoxMapselect::OnStart() {
    for (const SelectInfinityMap& entry : infinityMapList) entry.objDontHaveMap->SetActive(!OwnsMap(entry.infinitymap));
    const bool hasKickStart = OwnsKickStart();
    tgKickStart->SetInteractable(hasKickStart);
    // Players with enough slots find the switch already on. For the others it is off and cannot be
    // moved, so OnClickConfirm reads false.
    tgKickStart->SetOn(hasKickStart);
    txKickStartLocked->SetActive(!hasKickStart);
    // This also writes the choice back, so a fallback to Normal replaces the stored map.
    SelectMap(RememberedMap());
}

// Runs on opening as well as on a tap. It saves the map for the next visit, sets it for the coming
// run and leaves one card highlighted, since each entry is compared with the chosen map.
void PopupBoxMapselect::SelectMap(PInfinityMap map) {
    Preferences::SetInt(PreferenceKey(), int(map));
    UserManager::Ins().selectMap = map;
    for (const SelectInfinityMap& entry : infinityMapList) entry.objSelectMap->SetActive(entry.infinitymap == map);
}

void PopupBoxMapselect::OnClickConfirm() {
    // Set before publishing, so that whoever reacts to the answer already finds the kick start
    // choice in ingameData.
    UserManager::Ins().ingameData.kickStartCheck = tgKickStart->IsOn();
    UserManager::Ins().OnSelectMap.Publish(true);
    CloseSelf();
}

void PopupBoxMapselect::OnClickClose() {
    // Subscribers get an answer on this way out as well, so they are not left waiting. The map
    // last tapped stays selected and saved.
    UserManager::Ins().OnSelectMap.Publish(false);
    CloseSelf();
}

// Takes the number of the card whose dice was pressed, which need not be the selected map, and
// leaves the selection as it is.
void PopupBoxMapselect::OnClickDetailInfo(int mapID) {
    const auto odds = MakeParam<PopupBoxSlimeProbabilityParam>(PopupCanvasType::Popup_Middle, true);
    odds->mapSelectCheck = true;
    odds->selectMapNum = mapID;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxSlimeProbability, odds);
}

void PopupBoxMapselect::OnClickDisableMap() {
    // The shop opens on a yes. This popup neither closes nor publishes here, so the map choice is
    // still pending behind the shop.
    Dialogs::Question(Str::MapLockedQuestion)->subjectYes.Subscribe(this, [] {
        PopupBox::Ins().Show(PopupBoxType::PopupBoxShop,
                             MakeParam<PopupBoxShopParam>(PopupCanvasType::Popup_Bottom, true));
    });
}

void PopupBoxMapselect::OnClickKickStartInfo() {
    Dialogs::Notice(Str::KickStartInfo, {.title = Str::KickStartTitle});
}
