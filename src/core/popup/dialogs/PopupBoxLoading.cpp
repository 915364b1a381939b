/*
 * Shows a spinner and holds the time scale at 0 through `holders`, the list of open loading popups
 * that each one joins on start and leaves on release.
 */
#include "core/popup/dialogs/PopupBoxLoading.h"

#include "core/scenes/LoadManager.h"
#include "platform/base/Time.h"
#include "platform/scene/Scenes.h"

namespace {

std::vector<Ref<PopupBoxLoading>> holders;

}  // namespace

void PopupBoxLoading::Build() {
    const ui::Node slime = ui::Icon("UI/Title/Mascot", 130).Origin(Anchor::Bottom);
    const ui::Node badge = ui::Stack({ui::Spinner(290), slime});
    ui::FullScreen(*this, {badge});
    Motion::Squish(*slime.object, 0.6f, 0.08f);
    Motion::PopIn(*badge.object, Motion::kQuietSeconds);
}

void PopupBoxLoading::OnStart() {
    std::erase(holders, nullptr);
    // With the time already stopped, Time::Scale() would give 0, so a later popup copies the first
    // holder's speed.
    gameSpeed = holders.empty() ? Time::Scale() : holders.front()->gameSpeed;
    holders.emplace_back(this);
    Time::SetScale(0);
}

void PopupBoxLoading::ReleaseTime() {
    // Close and OnDestroy both lead here; a second call erases nothing and returns.
    if (std::erase(holders, this) == 0 || !holders.empty()) return;
    Time::SetScale(Scenes::ActiveName() == EnumName(SceneType::Game) ? gameSpeed : 1);
}
