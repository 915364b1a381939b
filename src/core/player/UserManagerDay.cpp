#include "backend/PlayFabManager.h"
#include "core/player/UserManager.h"

namespace {

constexpr double kRetrySeconds = 5;
constexpr EDayState kDayStates[] = {EDayState::UserInfo, EDayState::Inventory,  EDayState::Quests,
                                    EDayState::ShopList, EDayState::SaleWindow, EDayState::Seasons,
                                    EDayState::Roulette, EDayState::Expedition, EDayState::Training};

}  // namespace

// A part whose read is still out is left to it: its answer notices a day that came meanwhile and reads once more.
void UserManager::ReadDayStateAgain() {
    ++newDays_;
    for (const EDayState part : kDayStates) {
        if (!dayReads_.contains(part)) ReadDayState(part);
    }
}

void UserManager::ReadDayState(EDayState part) {
    dayReads_[part] = newDays_;
    const Ref<UserManager> self = this;
    PlayFabManager::Ins().ReadDayState(part, [self, part](bool success) {
        if (!self) return;
        if (!success) {
            // Signed out meanwhile: the next sign-in reads everything.
            self->AfterReal(kRetrySeconds, [self, part] {
                if (!self) return;
                if (!PlayFabManager::IsClientLoggedIn()) return (void)self->dayReads_.erase(part);
                self->ReadDayState(part);
            });
            return;
        }
        const bool stale = self->dayReads_.at(part) != self->newDays_;
        self->dayReads_.erase(part);
        self->OnDayStateRead.Publish(part);
        if (stale) self->ReadDayState(part);
    });
}
