#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxArenaDetailBuffParam.h"

// One cell of the totals: the stat and the slime colour that it sums the buffs for.
struct DetailBuffContent {
    EBuffType buffType = EBuffType::HP;
    // An `ESlimeColor` number.
    int slimeColor = 0;
    float percent = 0;
    Ref<Label> label;
};

// For each class and stat, the percentage that a list of buffs adds.
class PopupBoxArenaDetailBuff : public PopupWith<PopupBoxArenaDetailBuffParam> {
public:
    void Build() override;
    void OnStart() override;

    const std::vector<DetailBuffContent>& Rows() const { return detailBuffList; }

private:
    void OnClickClose() { CloseSelf(); }

    std::vector<DetailBuffContent> detailBuffList;
};
