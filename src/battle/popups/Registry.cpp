/*
 * Registers what the run's screens open by key: the tutorial scene, templates for icons and stars,
 * and nine popups. The scene and the icon template are given as functions that build them on
 * request. This has to run before any of them is opened.
 */
#include "battle/popups/Registry.h"

#include "battle/icons/UIIconAnimation.h"
#include "battle/kickstart/PopupBoxKickstart.h"
#include "battle/kickstart/PopupBoxKickstartinfo.h"
#include "battle/popups/PopupBoxGameOver.h"
#include "battle/popups/PopupBoxMapselect.h"
#include "battle/popups/PopupBoxMySlime.h"
#include "battle/popups/PopupBoxPause.h"
#include "battle/popups/PopupBoxRevive.h"
#include "battle/popups/PopupBoxSlimeProbability.h"
#include "battle/quests/PopupBoxIngameQuest.h"
#include "battle/run/RunScene.h"
#include "battle/tutorial/TutoManager.h"
#include "core/scenes/LoadManager.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Resources.h"

void RegisterRunScreens() {
    // The scene is registered under the enum's name, the same text that QuestManager compares with
    // the active scene to recognise the tutorial. The scene content is built when the function
    // runs, but RunSceneArt is evaluated right here.
    Scenes::Register(
        EnumName(SceneType::Tuto), [] { ui::Root<TutoManager>("TutoManager", BuildRunScene()); }, RunSceneArt());
    Resources::Register(UIIconAnimation::kTemplate, [](GameObject& object) { object.Add<UIIconAnimation>().Build(); });
    SlimeInfoContentObject::RegisterStarTemplates();

    // Each class is paired with its own enum value, the key with which a popup is shown. A new
    // popup needs its own pairing here.
    RegisterPopup<PopupBoxGameOver>(PopupBoxType::PopupBoxGameOver);
    RegisterPopup<PopupBoxIngameQuest>(PopupBoxType::PopupBoxIngameQuest);
    RegisterPopup<PopupBoxKickstart>(PopupBoxType::PopupBoxKickstart);
    RegisterPopup<PopupBoxKickstartinfo>(PopupBoxType::PopupBoxKickstartinfo);
    RegisterPopup<PopupBoxMapselect>(PopupBoxType::PopupBoxMapselect);
    RegisterPopup<PopupBoxMySlime>(PopupBoxType::PopupBoxMySlime);
    RegisterPopup<PopupBoxPause>(PopupBoxType::PopupBoxPause);
    RegisterPopup<PopupBoxRevive>(PopupBoxType::PopupBoxRevive);
    RegisterPopup<PopupBoxSlimeProbability>(PopupBoxType::PopupBoxSlimeProbability);
}
