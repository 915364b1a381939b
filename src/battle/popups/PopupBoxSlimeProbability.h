#pragma once

#include <array>

#include "battle/popups/PopupParams.h"
#include "core/popup/PopupBoxBase.h"

// The chances of each kind in one map's draw, and of a hero out of a merge.
class PopupBoxSlimeProbability : public PopupWith<PopupBoxSlimeProbabilityParam> {
public:
    void Build() override;
    void OnStart() override;
    void Close() override;

private:
    ui::Node SpawnOdds();
    ui::Node MergeOdds();

    // By colour.
    std::array<Ref<Label>, 3> txSpawnProbabilitys;
    std::array<Ref<Label>, 3> txSpawnProbabilityHeros;
    // By the number of heroes among the three merged slimes.
    std::array<Ref<Label>, 4> txMergeProbabilitys;
};
