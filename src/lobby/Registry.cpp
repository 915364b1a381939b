#include "lobby/Registry.h"

#include "core/scenes/LoadManager.h"
#include "lobby/hub/LobbyManager.h"
#include "lobby/news/PopupBoxNotice.h"
#include "lobby/quests/PopupBoxDailyQuest.h"
#include "platform/scene/Scenes.h"

void RegisterLobby() {
    Scenes::Register(EnumName(SceneType::Lobby), [] { ui::Root<LobbyManager>("LobbyManager"); }, {"Lobby/Backdrop"});
    RegisterPopup<PopupBoxNotice>(PopupBoxType::PopupBoxNotice);
    RegisterPopup<PopupBoxDailyQuest>(PopupBoxType::PopupBoxDailyQuest);
}
