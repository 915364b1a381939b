#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"
#include "records/Training.h"

class ArenaNFTSlimeContent;

struct PopupBoxMyRoomTrainingResultParam : PopupBoxBaseParam {
    TrainingSubject TrainingList;
};

// One row for each trained slime: its picture and either the skill's new level or the way to the next one.
class PopupBoxMyRoomTrainingResult : public PopupWith<PopupBoxMyRoomTrainingResultParam> {
public:
    static constexpr int kRows = 5;

    void Build() override;
    void OnStart() override;
    // The finds of a training stay over my room until their OK.
    bool TakeBackKey() override { return true; }

private:
    struct TrainingResultObj {
        Ref<GameObject> Result;
        Ref<ArenaNFTSlimeContent> imgSlime;
        Ref<Label> txSkillLv;
        Ref<Label> txSkillLvUp;
        Ref<GameObject> imgSkillUp;
        Ref<Label> txSkillPercent;
        Ref<Slider> SkillSlider;
    };

    void Fill(TrainingResultObj& row, const PTrainingData& entry);
    void OnClickClose() { CloseSelf(); }

    std::vector<TrainingResultObj> rows_;
};
