/*
 * Lays out the settings dialog: a column of tab buttons and, beside it, the four pages in one
 * inset. Build makes the pages first and then hands each to BuildTab, which records the button and
 * the page for OnClickTab. Small helpers give the rows and shortcut buttons a common look, and the
 * page builders fill the widget slots that the handlers use later.
 */
#include "lobby/account/SettingAccount.h"
#include "lobby/settings/LanguagePicker.h"
#include "lobby/settings/PopupBoxSetting.h"
#include "strings/Settings.h"

namespace {

// An icon and a caption, with the controls of that setting to their right.
ui::Node SettingRow(Sprite icon, const ui::Node& caption, const ui::Nodes& controls) {
    // The row fills the tile and the controls go in after the caption, so a caption that grows
    // pushes them to the right edge.
    const ui::Node row = ui::Row({ui::Icon(icon, 72), caption}).Fill();
    for (const ui::Node& control : controls) row.Add(control);
    return ui::Tile({row}).FillX().Height(118);
}

// The fixed widths of caption and percentage keep both sliders the same length and stop them from
// moving as the number gets longer, say from 5 to 100.
ui::Node VolumeRow(Sprite icon, StringId name, const ui::Node& slider, ui::Slot<Label> percent) {
    return SettingRow(icon, ui::Label(name).Left().Width(180), {slider, ui::Label(percent).Right().Width(76)});
}

ui::Node SwitchRow(Sprite icon, StringId name, ui::Slot<Toggle> toggle) {
    return SettingRow(icon, ui::Label(name).Left().Grow(), {ui::Switch(toggle)});
}

// Returned as a ButtonNode so that the caller can still attach its click. Grow lets the shortcuts
// in one row share the width.
ui::ButtonNode Shortcut(Sprite icon, StringId caption, std::string name) {
    return ui::Button(caption).Tone(Tone::Blue).Icon(icon).FontSize(32).Name(std::move(name)).Grow();
}

}  // namespace

void PopupBoxSetting::Build() {
    // The order here must match the indices used below: pages[1] is the language page and goes
    // with ESettingTab::Language.
    const ui::Nodes pages{BuildGamePage(), BuildLanguagePage(), BuildEtcPage(), ui::View<SettingAccount>()};
    // The origin at the bottom keeps the mascot standing in place while it squishes.
    const ui::Node mascot = ui::Icon("UI/Title/Mascot", 190).Origin(Anchor::Bottom);
    Motion::Squish(*mascot.object);
    const ui::Node tabs = ui::Column({
        BuildTab(ESettingTab::Game, "UI/Icon/Settings", Str::SettingsGameTab, pages[0]),
        BuildTab(ESettingTab::Language, "UI/Icon/Language", Str::SettingsLanguageTab, pages[1]),
        BuildTab(ESettingTab::Etc, "UI/Icon/Info", Str::SettingsEtcTab, pages[2]),
        BuildTab(ESettingTab::Account, "UI/Icon/Account", Str::SettingsAccountTab, pages[3]),
        ui::Spacer(),
        mascot,
    });
    ui::Dialog(*this, Str::SettingsTitle,
               {ui::Row({tabs.Gap(12).Width(340).FillY(), ui::Inset(pages).Padding(28).Fill()}).Gap(28).Fill()})
        .MaxWidth(1500)
        .Size(1500, 860)
        .OnClose(this, &PopupBoxSetting::OnClickClose);
}

ui::Node PopupBoxSetting::BuildTab(ESettingTab tab, Sprite icon, StringId caption, const ui::Node& page) {
    // The reference holds only until the next emplace_back, which may move the vector, so the
    // click handler captures the tab by value and not the entry.
    UISettingTabButton& entry = settingTabButtons.emplace_back(UISettingTabButton{tab});
    page.Fill().Bind(entry.settingObj);
    return ui::Button(entry.btTab, caption)
        .Tone(Tone::Cream)
        .Icon(icon)
        .FontSize(34)
        .Name("btTab" + EnumName(tab))
        .FillX()
        .Align(Anchor::Left)
        .Gap(18)
        .OnClick(this, [this, tab] { OnClickTab(tab); });
}

ui::Node PopupBoxSetting::BuildGamePage() {
    // Pairs a slider with its volume type, so that one handler can serve both.
    const auto volume = [this](ui::Slot<Slider> slider, PVolumeType type) {
        return ui::Slider(slider).OnChange(this, [this, type] { OnSliderValueChange(type); });
    };
    return ui::Column(
               {
                   VolumeRow("UI/Icon/Music", Str::SettingsMusic, volume(sliderBGM, PVolumeType::BGM), txBGMVolume),
                   VolumeRow("UI/Icon/Sound", Str::SettingsEffects, volume(sliderSFX, PVolumeType::SFX), txSFXVolume),
                   SwitchRow("UI/Icon/Bell", Str::SettingsPush, togPush),
                   SwitchRow("UI/Icon/Clock", Str::SettingsNightPush, togNightPush),
                   ui::Spacer(),
                   ui::Row({
                               Shortcut("UI/Icon/Book", Str::SettingsTutorial, "btTuto")
                                   .OnClick(this, &PopupBoxSetting::OnClickTuto),
                               Shortcut("UI/Icon/Dice", Str::SettingsOdds, "btPercent").OnClick(this, OnClickPercent),
                               Shortcut("UI/Icon/Language", Str::SettingsLanguageTab, "btLanguage")
                                   .OnClick(this, &PopupBoxSetting::OnClickLanguge),
                           })
                       .FillX(),
               })
        .Gap(12);
}

ui::Node PopupBoxSetting::BuildLanguagePage() {
    Ref<LanguagePicker> picker;
    const ui::Node page = ui::View<LanguagePicker>().Bind(picker);
    // The picker can be subscribed to only after Bind has filled the reference. The settings then
    // close before the picker loads the lobby again.
    picker->onChanged.Subscribe(this, &PopupBoxSetting::CloseSelf);
    return page;
}

// The version label gets no text here; OnStart writes it.
ui::Node PopupBoxSetting::BuildEtcPage() {
    return ui::Column(
               {
                   ui::Image("UI/Title/Logo").Size(550, 150),
                   ui::Label(txGameVersion).Muted(),
                   ui::Grid(
                       2, {460, 106},
                       {
                           Shortcut("UI/Icon/Help", Str::SettingsFaq, "btFAQ").OnClick(this, OnClickFAQ),
                           Shortcut("UI/Icon/Mail", Str::SettingsSupport, "btSendMail").OnClick(this, OnClickSendMail),
                           Shortcut("UI/Icon/Book", Str::SettingsTerms, "btTerms").OnClick(this, OnClickTremView),
                           Shortcut("UI/Icon/Shield", Str::SettingsPrivacy, "btPolicy").OnClick(this, OnClickPolicy),
                       }),
                   ui::Spacer(),
                   ui::Button(Str::SettingsLogout)
                       .Tone(Tone::Red)
                       .Bind(objBtLogout)
                       .OnClick(this, &PopupBoxSetting::OnClickLogout),
               })
        .Gap(16);
}
