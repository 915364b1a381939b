#pragma once

#include <array>

#include "effects/Prefab.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Label.h"

// The art team's preview of slime parts: step through each slot, roll combinations with Q, or fill a panel of slimes.
class Art_Slime_Mix : public Component {
public:
    // In the order of rolls and names.
    enum Part { Acc, Head, Eye, Mouth, Body, Foot, PartCount };

    struct Slot {
        // An entry may be empty.
        std::vector<Prefab> templates;
        Ref<GameObject> anchor;
        Ref<Label> label;
        int recordNum = 0;
    };

    // The anchors of a slime of the further panel are its children in this order.
    static constexpr std::array kChildOrder{Body, Eye, Mouth, Foot, Head, Acc};

    // The next and the previous entry of a slot; both wrap round.
    void Button_R(Part part) { Step(slots[part], 1); }
    void Button_L(Part part) { Step(slots[part], -1); }
    void ButtonRandomMix();
    void ButtonAllCombine();
    void ButtonModeCorrect() { ShowPanel(false); }
    void ButtonModeMore() { ShowPanel(true); }

    // The name of the combination on show.
    std::string thisSlimeName() const;

    void OnStart() override;
    void OnFrame() override;

    std::array<Slot, PartCount> slots;
    Ref<SpriteRenderer> frame;
    std::array<Sprite, 2> framesImages;
    // Each fixes the number in the name.
    bool isFirst = false, isSecond = false, isThird = false, isQuad = false;
    Ref<Label> numberOfCasesText;
    Ref<GameObject> pannelModeCorrect;
    Ref<GameObject> pannelModeMore;
    std::vector<Ref<GameObject>> moreSlimes;

private:
    static void Step(Slot& slot, int direction);
    static void Show(Slot& slot, int index);
    void ShowPanel(bool more) const;
    int NameNumber() const;

    int randomFrameNum = 0;
    std::string randomIndexStr;
};
