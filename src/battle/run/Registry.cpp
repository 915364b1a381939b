/*
 * Makes the scene "Game" and its templates known by name or type. It has to run before a run
 * starts, since AnnounceBoss asks for its banner by popup type.
 */
#include "battle/run/Registry.h"

#include "battle/field/FieldEffects.h"
#include "battle/hud/PopupBoxBossWarning.h"
#include "battle/monsters/MonsterTemplates.h"
#include "battle/run/RunScene.h"
#include "battle/slimes/SlimeTemplates.h"
#include "core/scenes/LoadManager.h"
#include "platform/scene/Scenes.h"

void RegisterRun() {
    Scenes::Register(EnumName(SceneType::Game), BuildRunScene, RunSceneArt());
    RegisterSlimeTemplates();
    RegisterMonsterTemplates();
    RegisterFieldEffects();
    RegisterPopup<PopupBoxBossWarning>(PopupBoxType::PopupBoxBossWarning);
}
