#pragma once

#include <string>

#include "battle/monsters/PBossProperty.h"
#include "platform/base/Format.h"

class GameObject;

// The model of what the Black boss summons.
inline constexpr int kSummonedModel = 105;

inline std::string MonsterModelPath(int number) {
    return Format("InGamePrefab/Monster/Monster{0:000}", number);
}

inline std::string BossModelPath(PBossProperty kind) {
    return Format("InGamePrefab/Boss/Boss{0:00}", int(kind));
}

void RegisterMonsterTemplates();
// A monster before its set-up, without a model.
void BuildMonster(GameObject& object);
