/*
 * Lets the player pick a language and restarts the lobby in it. Build makes a toggle for each
 * member of ESystemLanguge, switches on the one now stored, and then has TogleTextSet write the
 * captions. The apply button asks first; on yes the choice goes to UserManager, onChanged tells
 * the owning popup, and the lobby scene is loaded again.
 */
#include "lobby/settings/LanguagePicker.h"

#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "core/scenes/LoadManager.h"
#include "platform/base/Lists.h"
#include "platform/ui/Kit.h"
#include "strings/Settings.h"

namespace {

// A language without a case of its own is shown as English, so a new member of the enum gets a
// toggle at once but needs a case here for its own name.
StringId NameOf(ESystemLanguge language) {
    switch (language) {
        case ESystemLanguge::ID: return Str::LanguageIndonesian;
        case ESystemLanguge::HI: return Str::LanguageHindi;
        case ESystemLanguge::CHS: return Str::LanguageChineseSimplified;
        case ESystemLanguge::CHT: return Str::LanguageChineseTraditional;
        case ESystemLanguge::TH: return Str::LanguageThai;
        default: return Str::LanguageEnglish;
    }
}

ui::Node Face(Sprite ground, Sprite mark) {
    return ui::Stack({ui::Icon(mark, 56).At(Anchor::Left, {26, -5})}).Background(ground).Fill();
}

}  // namespace

void LanguagePicker::Build() {
    ui::Nodes toggles;
    for (const EnumMember& language : EnumMembers<ESystemLanguge>()) {
        UILangugeToggle& entry = uiLangugeToggles.emplace_back(UILangugeToggle{ESystemLanguge(language.value)});
        toggles.push_back(ui::Toggle(entry.togButton, Face(ui::Skin("Button", Tone::Gold), "UI/Kit/CheckOn"),
                                     Face("UI/Kit/Tile", "UI/Kit/CheckOff"),
                                     {ui::Label(entry.txLang).Left().Fill().Margin(100, 0, 20, 10)})
                              .Name("tog" + language.name));
        entry.togButton->SetOn(entry.languge == UserManager::eSystemLanguge());
    }
    TogleTextSet();
    ui::Content(*this, ui::Column({
                                      ui::OneOf(ui::Grid(2, {440, 124}, toggles)),
                                      ui::Button(Str::SettingsApplyLanguage)
                                          .Name("btSelectDone")
                                          .OnClick(this, &LanguagePicker::OnClickSelectDone),
                                  })
                           .Gap(36));
}

void LanguagePicker::TogleTextSet() const {
    for (const UILangugeToggle& entry : uiLangugeToggles) entry.txLang->SetText(NameOf(entry.languge));
}

// Falls back to English when no toggle is on.
ESystemLanguge LanguagePicker::Selected() const {
    const UILangugeToggle* on = FindIf(uiLangugeToggles, [](const auto& entry) { return entry.togButton->IsOn(); });
    return on ? on->languge : ESystemLanguge::EN;
}

void LanguagePicker::OnClickSelectDone() {
    // The choice is read when the question opens and captured by value, so the answer applies the
    // language that was asked about. onChanged goes out before the scene load so that listeners
    // can close their popups first.
    Dialogs::Question(Str::LanguageChangeQuestion)->subjectYes.Subscribe(this, [this, language = Selected()] {
        UserManager::SetSystemLanguge(language);
        onChanged.Publish();
        LoadManager::LoadScene(SceneType::Lobby, SceneType::Lobby);
    });
}
