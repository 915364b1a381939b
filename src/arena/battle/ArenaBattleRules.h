#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/Arena.h"
#include "records/ArenaBattle.h"
#include "records/ArenaDamage.h"

// The arithmetic of the arena battle, over plain numbers so that it needs no scene.
namespace ArenaBattleRules {

// The fire strike leaves its side's anchor turned down towards the other side: -30 degrees for the player's, -150 for
// the opponent's.
float FireStrikeTurn(bool mine);

// The places in the badge list and the ground list that the tier's `TierIndex` row names: `TierImgIndex` and
// `TierBGIndex`. Nothing without a row or with a place outside its list.
struct TierImages {
    size_t badge = 0;
    size_t ground = 0;
};
std::optional<TierImages> TierImagesOf(const std::vector<TierIndex>& rows, int tier, size_t badges, size_t grounds);

inline constexpr float kBulletSpeed = 60;
inline constexpr float kSkillSpeed = 30;

// Seconds the ice of an ice spike stays on its target: 1.5, or 0.5 for a spike that has no freeze and rolled at or
// above its chance.
float IceSpikeLife(int debuffDR, int debuffProb, int roll);
// The speed button: +0.5 up to `maxSpeed`, then 1 again, so that from a pause it leaves at half speed.
float NextGameSpeed(float speed, float maxSpeed = 1.5f);
std::string SpeedLabel(float speed);
// "m:ss".
std::string ClockText(int seconds);
// The clock as the battle shows it: red through the last five seconds.
std::string ClockLabel(int seconds);
// The seconds left of a cooldown: one decimal at 1 or less, whole seconds above.
std::string CooldownText(float secondsLeft);
// The result panel's reward and ranking-point change.
std::string RewardText(int reward, int bonus);
std::string RankPointChangeText(int change);
// "{0:0.00}%" of part / total, or 0 for an empty total.
std::string ShareText(int part, int total);
// The index of a party's outstanding slime: the last of those with the largest sum of all four statistics.
int FindPOG(const std::vector<ArenaSlimeInfo>& slimes);

}  // namespace ArenaBattleRules
