#include "battle/popups/PopupParams.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "core/popup/PopupBox.h"
#include "driver/Driver.h"
#include "driver/FieldMoves.h"
#include "platform/base/Enum.h"

namespace {

InfiniteModeManager& Run() {
    InfiniteModeManager* manager = InfiniteModeManager::Find();
    if (!manager) throw std::runtime_error("there is no run");
    return *manager;
}

// `merge`: three slimes alike become one, by the player's drags.
const Command kMerge("merge", [](Driver& driver, const Arguments&) {
    const int merges = CurrentRun().MergeCount;
    if (!MergeThreeAlike(driver)) throw std::runtime_error("the field has no three slimes alike");
    if (CurrentRun().MergeCount == merges) throw std::runtime_error("the slimes did not merge");
});

// `summon LEVEL [KIND]`: a slime of that level, of the kind or drawn, on a free tile and for free.
const Command kSummon("summon", [](Driver&, const Arguments& arguments) {
    const auto level = int(arguments.Number(0));
    const std::optional<PRandomSlimeType> kind =
        arguments.words.size() > 1 ? ParseEnum<PRandomSlimeType>(arguments.Word(1)) : PRandomSlimeType::All;
    if (!kind) throw std::runtime_error("no such kind of slime");
    const auto before = Count(CurrentRun().towerObjects);
    Run().OnSpawnTower(level, nullptr, *kind, true);
    if (Count(CurrentRun().towerObjects) == before) throw std::runtime_error("no slime was placed");
});

// `my-slimes`: the count of the placed slimes by kind and level, which the game itself never opens.
const Command kMySlimes("my-slimes", [](Driver&, const Arguments&) {
    Run();
    const auto param = MakeParam<PopupBoxMySlimeParam>(PopupCanvasType::Popup_Middle, true);
    param->spawnTowers = CurrentRun().towerObjects;
    PopupBox::Ins().Show(PopupBoxType::PopupBoxMySlime, param);
});

}  // namespace
