#pragma once

#include "battle/shots/DamageRules.h"
#include "platform/scene/GameObject.h"

class MonsterObject;

// A pooled bullet. It follows one monster, touches no other, and is free again once it has hit or its target is gone.
class Projectile : public Component {
public:
    bool isInit() const { return isInit_; }
    void OnFrame() final;

    // World units a second.
    float moveSpeed = 0.2f;

protected:
    void Launch(MonsterObject& target);
    void MoveBy(Vec3 target, float speed);

private:
    virtual void FlyTowards(Vec3 target) = 0;
    virtual void Strike(MonsterObject& target) = 0;

    Ref<MonsterObject> objTarget;
    bool isInit_ = false;
};

// A plain shot. It gains speed with every frame, and jumps onto a target that it has chased for too long.
class BulletObject : public Projectile {
public:
    void Init(MonsterObject& target, const NGBulletInfo& payload);

private:
    void FlyTowards(Vec3 target) override;
    void Strike(MonsterObject& target) override;

    NGBulletInfo bulletInfo;
    float currentMoveSpeed = 0;
};

// A skill shot, at constant speed. All but ice turn towards their target.
class SkillBulletObject : public Projectile {
public:
    void Init(MonsterObject& target, const NGSkillBulletInfo& payload);

private:
    void FlyTowards(Vec3 target) override;
    void Strike(MonsterObject& target) override;

    NGSkillBulletInfo bulletSkillInfo;
};
