/*
 * Shows two volume sliders with buttons to resume or quit, and handles the two ways from here to
 * another scene. A slider's move is stored in UserManager and read back from there for the label,
 * the slider and the audio, so the stored value is the one that counts. Quitting asks first and
 * then loads the lobby, while a game start answer that carries a reward starts the next run. Both
 * ways close the popup before they leave.
 */
#include "battle/popups/PopupBoxPause.h"

#include "backend/PlayFabManager.h"
#include "battle/popups/RunExit.h"
#include "core/audio/AudioManager.h"
#include "core/player/UserManager.h"
#include "core/popup/Dialogs.h"
#include "platform/base/Format.h"
#include "strings/Battle.h"
#include "strings/RunScreens.h"

void PopupBoxPause::Build() {
    const ui::Node volumes = ui::Inset({
        VolumeRow(PVolumeType::BGM, "UI/Icon/Music", Str::RunPauseMusic),
        VolumeRow(PVolumeType::SFX, "UI/Icon/Sound", Str::RunPauseSound),
    });
    const ui::Node choices = ui::Row({
        ui::Button(Str::RunToLobby)
            .Icon("UI/Icon/Home")
            .Tone(Tone::Red)
            .Name("btQuit")
            .OnClick(this, &PopupBoxPause::OnClickQuit),
        ui::Button(Str::RunPauseResume).Icon("UI/Icon/Play").Name("btReturn").OnClick(this, &PopupBoxPause::CloseSelf),
    });
    ui::Dialog(*this, Str::RunPauseTitle, {volumes.Padding(36).Gap(30).FillX(), choices.Gap(36)}).Width(960);
}

// One handler serves both sliders. The type is captured by value, because the callback runs long
// after this call has returned.
ui::Node PopupBoxPause::VolumeRow(PVolumeType type, Sprite icon, StringId caption) {
    const bool isMusic = type == PVolumeType::BGM;
    return ui::Row({
                       ui::Icon(icon, 76),
                       ui::Label(caption).Left().Width(130),
                       ui::Slider(isMusic ? sliderBGM : sliderSFX)
                           .OnChange(this, [this, type] { OnSliderValueChange(type); }),
                       ui::Label(isMusic ? txBGMVolume : txSFXVolume).Right().Width(70),
                   })
        .FillX();
}

// Brings the stored volumes into the widgets that Build created, before the player moves anything.
void PopupBoxPause::OnStart() {
    _VolumeReflash(PVolumeType::BGM);
    _VolumeReflash(PVolumeType::SFX);
    PlayFabManager::Ins().OnGameStartAck.Subscribe(this, &PopupBoxPause::OnGameStartAck);
}

// Sets no game speed itself; it only tells the subscribers of the param.
void PopupBoxPause::Close() {
    param->subjectReturn.Publish(true);
}

void PopupBoxPause::_VolumeReflash(PVolumeType type) {
    const bool isMusic = type == PVolumeType::BGM;
    // The volume is a fraction shown as a whole percentage: 0.35 reads "35".
    const float volume = isMusic ? UserManager::BGMVolume() : UserManager::SFXVolume();
    (isMusic ? txBGMVolume : txSFXVolume)->SetText(Format("{0:N0}", volume * 100));
    (isMusic ? sliderBGM : sliderSFX)->SetValue(volume, false);
    AudioManager::Ins().VolumeChange();
}

// The new value is stored first, because the refresh reads the stored one; in the other order the
// label and slider would go back to the old volume.
void PopupBoxPause::OnSliderValueChange(PVolumeType type) {
    if (type == PVolumeType::BGM) {
        UserManager::SetBGMVolume(sliderBGM->Value());
    } else {
        UserManager::SetSFXVolume(sliderSFX->Value());
    }
    _VolumeReflash(type);
}

void PopupBoxPause::OnClickQuit() {
    Dialogs::Question(Str::LeaveRunQuestion, {.layer = PopupCanvasType::Popup_Middle})
        ->subjectYes.Subscribe(this, &PopupBoxPause::Quit);
}

// Closing brings the run's speed back, so it comes first: the lobby must not inherit that speed.
void PopupBoxPause::Quit() {
    // A kicked player stops here with the popup still open, and no scene is loaded.
    if (StopIfKicked()) return;
    CloseSelf();
    LeaveForLobby(SceneType::Game);
}

void PopupBoxPause::OnGameStartAck(const std::optional<InGameBonusReward>& granted) {
    // An empty answer grants no run, so the popup and the current run stay as they are.
    if (!granted) return;
    // Closes before leaving, in the same order as Quit, so that the speed set by StartNextRun is
    // the last one.
    CloseSelf();
    StartNextRun(*granted, SceneType::Game);
}
