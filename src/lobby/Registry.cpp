/*
 * Ties the lobby scene and its popups to the enum values by which other code asks for them, as
 * PopupBoxEmailSignin does when it shows PopupBoxEmailSignup. This has to run before any of them
 * is opened.
 */
#include "lobby/Registry.h"

#include "core/scenes/LoadManager.h"
#include "lobby/account/PopupBoxAccountInfo.h"
#include "lobby/account/PopupBoxDisconnection.h"
#include "lobby/account/PopupBoxEmailSignin.h"
#include "lobby/account/PopupBoxEmailSigninCheck.h"
#include "lobby/account/PopupBoxEmailSignup.h"
#include "lobby/hub/LobbyManager.h"
#include "lobby/news/PopupBoxNotice.h"
#include "lobby/quests/PopupBoxDailyQuest.h"
#include "lobby/settings/PopupBoxLanguage.h"
#include "lobby/settings/PopupBoxSetting.h"
#include "platform/scene/Scenes.h"

void RegisterLobby() {
    // The scene is registered under the enumerator's name as text, so renaming the enumerator also
    // changes that key.
    Scenes::Register(EnumName(SceneType::Lobby), [] { ui::Root<LobbyManager>("LobbyManager"); }, {"Lobby/Backdrop"});
    // Class and enumerator are paired by hand in each line. A new popup needs a line of its own
    // here.
    RegisterPopup<PopupBoxNotice>(PopupBoxType::PopupBoxNotice);
    RegisterPopup<PopupBoxDailyQuest>(PopupBoxType::PopupBoxDailyQuest);
    RegisterPopup<PopupBoxSetting>(PopupBoxType::PopupBoxSetting);
    RegisterPopup<PopupBoxLanguage>(PopupBoxType::PopupBoxLanguage);
    RegisterPopup<PopupBoxAccountInfo>(PopupBoxType::PopupBoxAccountInfo);
    RegisterPopup<PopupBoxDisconnection>(PopupBoxType::PopupBoxDisconnection);
    RegisterPopup<PopupBoxEmailSignin>(PopupBoxType::PopupBoxEmailSignin);
    RegisterPopup<PopupBoxEmailSignup>(PopupBoxType::PopupBoxEmailSignup);
    RegisterPopup<PopupBoxEmailSigninCheck>(PopupBoxType::PopupBoxEmailSigninCheck);
}
