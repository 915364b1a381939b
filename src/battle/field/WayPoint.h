#pragma once

#include "battle/monsters/MonsterObject.h"
#include "platform/physics/Physics.h"

// A marker on the road. It tells each monster that touches it where to go next.
class WayPoint : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        auto* monster = other.Host().Get<MonsterObject>();
        if (monster && moveTarget) monster->SetTarget(*moveTarget, direction);
    }

    Ref<GameObject> moveTarget;
    PDirection direction = PDirection::Right;
};
