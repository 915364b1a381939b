#pragma once

#include <array>

#include "platform/animation/Animator.h"
#include "records/RunFinds.h"

// Notes the events of the Black boss's summoning animation; the boss acts on them in its next frame.
class BlackBoss : public Component {
public:
    static constexpr int kSummons = kBlackBossSummons;
    static constexpr const char* kEndEvent = "OnSpawnAnimEnd";
    // "OnSpawn1" to "OnSpawn5".
    static std::string SummonEvent(int index) { return "OnSpawn" + std::to_string(index + 1); }

    void OnCreate() override {
        auto& animator = Host().Require<Animator>();
        for (int i = 0; i < kSummons; ++i)
            animator.OnEvent(SummonEvent(i), this, [this, i] { isOnSpawn.at(i) = true; });
        animator.OnEvent(kEndEvent, this, [this] { isEndSpawn = true; });
    }

    std::array<bool, kSummons> isOnSpawn{};
    bool isEndSpawn = false;
};
