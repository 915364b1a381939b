#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"

struct PopupBoxMyRoomTrainingParam : PopupBoxBaseParam {};

// The kinds of training with today's count. A kind above the unlocked one keeps its cover, and no training starts
// once the day's count is used up. It closes when a training result arrives.
class PopupBoxMyRoomTraining : public PopupWith<PopupBoxMyRoomTrainingParam> {
public:
    void Build() override;
    void OnStart() override;

private:
    struct TrainingSetting {
        Ref<GameObject> ObjClose;
        int TrainingType = 0;
    };

    void ShowCount();
    void OnClickShowBasicTraining();
    void OnClickClose() { CloseSelf(); }

    std::vector<Ref<Button>> btTrainingStart;
    std::vector<TrainingSetting> trainingsetting;
    WIDGET(Label, txTrainingCount);
};
