/*
 * Shows the version and hands the patch type to UserManager; an internal build also gets a debug
 * console, while the others have their log switched off.
 */
#include "core/scenes/PatchInfo.h"

#include "core/player/UserManager.h"
#include "platform/base/Log.h"
#include "platform/system/Application.h"
#include "platform/system/Settings.h"
#include "platform/ui/DebugConsole.h"

void PatchInfo::Build() {
    ui::Canvas(Host(), 10, {ui::Outlined(txVersion).FontSize(24).At(Anchor::BottomRight, {-24, -14})});
}

void PatchInfo::OnCreate() {
    if (patchType == EPatchType::Internal) {
        // More than one scene can hold a PatchInfo, so a console that already exists is kept.
        if (!GameObject::Find("DebugConsole")) ui::Root<DebugConsole>("DebugConsole");
        txVersion->SetText(Format("Internal Version {0}", Settings::Get("internalVersion")));
    } else {
        txVersion->SetText(Format("Client Version {0}", Application::Version()));
        Log::SetEnabled(false);
    }
    UserManager::Ins().SetPatchType(patchType);
    Log::Info("PatchInfo type : {0}", patchType);
}
