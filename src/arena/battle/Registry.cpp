/*
 * Hands the Arena scene's builder and art to the scene registry under the enum's name, and ties
 * the two result popups to their types.
 */
#include "arena/battle/Registry.h"

#include "arena/battle/ArenaScene.h"
#include "arena/result/PopupBoxArenaResult.h"
#include "arena/result/PopupBoxArenaResultChart.h"
#include "core/scenes/LoadManager.h"
#include "platform/scene/Scenes.h"

void RegisterArenaBattle() {
    Scenes::Register(EnumName(SceneType::Arena), [] { BuildArenaScene(); }, ArenaSceneArt());
    RegisterPopup<PopupBoxArenaResult>(PopupBoxType::PopupBoxArenaResult);
    RegisterPopup<PopupBoxArenaResultChart>(PopupBoxType::PopupBoxArenaResultChart);
}
