#pragma once

#include <vector>

#include "core/popup/PopupBoxBase.h"
#include "core/popup/params/PopupBoxProbabilityInfoParam.h"
#include "records/Draws.h"

// One prize of a table with its name, amount, icon and chance.
class ProbabilityInfoContent : public Component {
public:
    void Build();
    // The name is followed by the amount, also for the piece that wins nothing.
    void InitData(const PrizeData& row, int totalRate);

private:
    WIDGET(Label, txName);
    WIDGET(Image, imgShopIcon);
    WIDGET(Label, txRate);
};

// Every prize of the roulette or of the expedition by rank, each with its share of the summed weights, which is the
// chance with which the backend draws it. Opened with `None` it stays empty.
class PopupBoxProbabilityInfo : public PopupWith<PopupBoxProbabilityInfoParam> {
public:
    void Build() override;
    void OnStart() override;

    void RouletteProbability();
    void ExpeditionProbability();

private:
    void Fill(const std::vector<PrizeData>& rows, int totalRate);

    WIDGET(GameObject, ScrollContent);
    std::vector<Ref<GameObject>> objContents;
};

// The older form of the roulette's odds: the same list, of the roulette whatever it is given. It has no popup type of
// its own; a screen that wants it places its template.
class PopupBoxRouletteProbabilityInfo : public PopupBoxProbabilityInfo {
public:
    static constexpr std::string_view kTemplatePath = "PopupBox/Prefab/PopupBoxRouletteProbabilityInfo";

    void OnStart() override { RouletteProbability(); }
};
