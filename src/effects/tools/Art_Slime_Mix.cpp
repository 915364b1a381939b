/*
 * Dresses one preview slime slot by slot, and fills a panel of further slimes with random parts.
 * The start, the step buttons and the rolls all go through Show, which keeps the fitted part, the
 * label and recordNum together. ButtonAllCombine fits the further slimes directly. thisSlimeName
 * puts its name together from the labels.
 */
#include "effects/tools/Art_Slime_Mix.h"

#include "core/util/EngineUtil.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/ui/Theme.h"

namespace {

void Fit(const Prefab& part, GameObject& anchor) {
    // The anchor is cleared even for an empty entry, which thus shows as a bare slot.
    EngineUtil::ChildAllDestroy(anchor);
    if (part) part.CopyAt(anchor, &anchor);
}

}  // namespace

void Art_Slime_Mix::ButtonRandomMix() {
    for (Slot& slot : slots) Show(slot, Random::Range(0, Count(slot.templates)));
}

void Art_Slime_Mix::ButtonAllCombine() {
    for (size_t child = 0; child < kChildOrder.size(); ++child) {
        // Children and slots are ordered differently: child 0 is the body, which is slot 4.
        Slot& slot = slots[kChildOrder[child]];
        for (const Ref<GameObject>& slime : moreSlimes) {
            slot.recordNum = Random::Range(0, Count(slot.templates));
            Fit(slot.templates.at(slot.recordNum), *slime->Children().at(child));
        }
    }
}

std::string Art_Slime_Mix::thisSlimeName() const {
    std::vector<std::string> words{randomIndexStr + std::to_string(NameNumber())};
    for (const Slot& slot : slots) words.push_back(slot.label->GetText());
    return Join(words, "_");
}

void Art_Slime_Mix::OnStart() {
    // The product soon outgrows 32 bits: six slots of 100 entries make 10^12 combinations.
    int64_t numberOfCases = 1;
    for (Slot& slot : slots) {
        Show(slot, 0);
        numberOfCases *= Count(slot.templates);
    }
    numberOfCasesText->SetText(Format("{0:#,###}", numberOfCases));
}

void Art_Slime_Mix::OnFrame() {
    if (!Input::KeyPressed(Key('q'))) return;
    randomIndexStr = Format("{0}_", Random::Range(100'000'000, 999'999'999));
    randomFrameNum = Random::Range(0, Count(framesImages));
    frame->sprite = framesImages[randomFrameNum];
    ButtonRandomMix();
}

void Art_Slime_Mix::Step(Slot& slot, int direction) {
    const int count = Count(slot.templates);
    // Adding the count keeps the sum from going negative: with 5 entries, a step left from 0 gives
    // (0 - 1 + 5) % 5 = 4.
    Show(slot, (slot.recordNum + direction + count) % count);
}

void Art_Slime_Mix::Show(Slot& slot, int index) {
    const Prefab& part = slot.templates.at(index);
    Fit(part, *slot.anchor);
    // An empty entry has no name of its own, so its index stands in: entry 3 reads "0003없음".
    slot.label->SetText(part ? part.name : Format("000{0}없음", index));
    slot.label->SetColor(part ? Palette::Gold : Palette::Coral);
    slot.recordNum = index;
}

void Art_Slime_Mix::ShowPanel(bool more) const {
    pannelModeCorrect->SetActive(!more);
    pannelModeMore->SetActive(more);
}

int Art_Slime_Mix::NameNumber() const {
    // The flags are tried in this order, so isQuad wins over the others. With none set, the number
    // follows the rolled frame: image 0 gives 1 and image 1 gives 2.
    if (isQuad) return 4;
    if (isFirst) return 1;
    if (isSecond) return 2;
    return isThird ? 3 : randomFrameNum + 1;
}
