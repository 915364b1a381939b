#pragma once

#include <string>
#include <vector>

#include "core/player/NGInGameData.h"
#include "platform/scene/GameObject.h"

// The state of the field as a text that testers paste into a bug report.
std::string FieldReport(const NGInGameData& run, int monsterCount, const GameObject& tileParent,
                        const std::vector<Ref<TowerObject>>& mergeSlimes);
