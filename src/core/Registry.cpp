/*
 * Prepares the core at start-up: it sets the source of UI strings, resets the scene history and
 * registers the logo, login and loading scenes along with the generic popups. Each scene is
 * registered as a function that creates its root objects.
 */
#include "core/Registry.h"

#include "core/login/LoginManager.h"
#include "core/login/PopupBoxAgree.h"
#include "core/login/PopupBoxNickname.h"
#include "core/popup/PopupCanvas.h"
#include "core/popup/dialogs/PopupBoxLoading.h"
#include "core/popup/dialogs/PopupBoxNotifiObjects.h"
#include "core/popup/dialogs/PopupBoxVideo.h"
#include "core/popup/dialogs/PopupBoxYes.h"
#include "core/popup/dialogs/PopupBoxYesNo.h"
#include "core/scenes/LoadManager.h"
#include "core/scenes/LogoManager.h"
#include "core/scenes/PatchInfo.h"
#include "core/strings/JsonManager.h"
#include "platform/scene/Scenes.h"

void RegisterCore(EPatchType patchType) {
    ui::SetStringSource(Tr<>);
    LoadManager::nextScene = LoadManager::beforeScene = SceneType::None;

    // The patch type is captured by value, because the function can run after RegisterCore has
    // returned.
    Scenes::Register(LogoManager::kSceneName, [patchType] {
        ui::Root<PatchInfo>("PatchInfo", patchType);
        ui::Root<LogoManager>("LogoManager");
    });
    Scenes::Register("Login",
                     [patchType] {
                         ui::Root<PatchInfo>("PatchInfo", patchType);
                         // Loaded before LoginManager is created, so that the data is there when
                         // the login screen is built.
                         JsonManager::Ins().LoadJson();
                         ui::Root<LoginManager>("LoginManager");
                     },
                     {"UI/Title/Backdrop"});
    Scenes::Register("Loading", [] { ui::Root<LoadManager>("LoadManager"); });

    PopupCanvas::RegisterTemplates();
    // PopupBox::Show names a popup by its type alone, so a popup has to be registered here before
    // it is first shown.
    RegisterPopup<PopupBoxYes>(PopupBoxType::PopupBoxYes);
    RegisterPopup<PopupBoxYesNo>(PopupBoxType::PopupBoxYesNo);
    RegisterPopup<PopupBoxNotifiObjects>(PopupBoxType::PopupBoxNotifiObjects);
    RegisterPopup<PopupBoxLoading>(PopupBoxType::PopupBoxLoading);
    RegisterPopup<PopupBoxAgree>(PopupBoxType::PopupBoxAgree);
    RegisterPopup<PopupBoxNickname>(PopupBoxType::PopupBoxNickname);
    RegisterPopup<PopupBoxVideo>(PopupBoxType::PopupBoxVideo);
}
