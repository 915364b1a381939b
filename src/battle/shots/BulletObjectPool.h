#pragma once

#include <vector>

#include "platform/scene/GameObject.h"
#include "records/InfiniteMode.h"

class Projectile;

// The bullets of one kind of slime. A pool only grows.
struct BulletObjectPool {
    PSlimeProperty slimeProperty = PSlimeProperty::None;
    Template objBullet;
    std::vector<Ref<Projectile>> bullets;
};

// One pool for each kind; the heroes come first, so that they get their own bullets.
std::vector<BulletObjectPool> MakeBulletPools(bool isSkill);
// A bullet that is not in flight, from the first pool that serves the kind or its colour; null without such a pool.
GameObject* TakeBullet(std::vector<BulletObjectPool>& pools, PSlimeProperty kind, GameObject& parent);
