#pragma once

#include <optional>

#include "battle/popups/PopupParams.h"
#include "core/popup/PopupBoxBase.h"
#include "records/InfiniteMode.h"

enum class PVolumeType { BGM, SFX };

// Holds the run: sets the volumes, resumes, or quits to the lobby without a result.
class PopupBoxPause : public PopupWith<PopupBoxPauseParam> {
public:
    void Build() override;
    void OnStart() override;
    void Close() override;

private:
    ui::Node VolumeRow(PVolumeType type, Sprite icon, StringId caption);
    void _VolumeReflash(PVolumeType type);
    void OnSliderValueChange(PVolumeType type);
    void OnClickQuit();
    void Quit();
    void OnGameStartAck(const std::optional<InGameBonusReward>& granted);

    WIDGET(Slider, sliderBGM);
    WIDGET(Slider, sliderSFX);
    WIDGET(Label, txBGMVolume);
    WIDGET(Label, txSFXVolume);
};
