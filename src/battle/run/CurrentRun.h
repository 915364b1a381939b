#pragma once

#include "backend/TitleData.h"
#include "core/player/UserManager.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/base/Time.h"

inline NGInGameData& CurrentRun() {
    return UserManager::Ins().ingameData;
}

// The label follows when `UserManager::OnGoldCountChange` is published.
inline void AddGold(int amount) {
    CurrentRun().SetGold(SaturateToInt(double(CurrentRun().Gold()) + amount));
}

// Most delays of a run shrink with the game speed, on top of counting game time.
inline double Hastened(double seconds) {
    return seconds / UserManager::timeScale();
}

// The chances of Darazadezu finds, with or without the player's mine boost; null without such a row.
inline const InfiniteModeBonus* FindOdds() {
    const int boost = UserManager::Ins().HasBoost(EBuffName::mineboost) ? 1 : 0;
    return FindBy(TitleTable<InfiniteModeBonus>(), &InfiniteModeBonus::Boost, boost);
}

// Waits for seconds that shrink with the game speed and stretch in slow motion; a pause is sat out first.
inline Routine WaitAtGameSpeed(float seconds) {
    if (Time::Scale() == 0) co_await Until([] { return Time::Scale() >= 1; });
    co_await Seconds(seconds / Time::Scale());
}
