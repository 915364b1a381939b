/*
 * Flies a shot after its monster and delivers its payload on contact. Init stores the payload and
 * calls Launch, after which OnFrame moves the shot through the subclass's FlyTowards and ends with
 * its Strike. isInit_ is true exactly while the shot is in flight, and the pool reads it to find
 * free bullets.
 */
#include "battle/shots/BulletObject.h"

#include "battle/monsters/MonsterObject.h"
#include "core/util/EngineUtil.h"
#include "platform/base/Time.h"

namespace {

constexpr float kContactDistance = 0.3f;
constexpr float kGainPerFrame = 1.01f;
constexpr float kTopSpeed = 25;
constexpr float kTurnRate = 20;

}  // namespace

void Projectile::Launch(MonsterObject& target) {
    objTarget = target;
    isInit_ = true;
    Host().localRotation = Quat::Roll(EngineUtil::GetAngle(Host().Position(), target.Position()));
}

void Projectile::MoveBy(Vec3 target, float speed) {
    Host().SetPosition(MoveTowards(Host().Position(), target, speed * Time::Delta()));
}

void Projectile::OnFrame() {
    // A plain shot gains speed by the frame and not by the second, so without the check for 0 it
    // would speed up while time stands still.
    if (!isInit_ || Time::Delta() == 0) return;
    MonsterObject* target = objTarget.Get();
    if (target) {
        FlyTowards(target->Position());
        if ((target->Position() - Host().Position()).Length() > kContactDistance) return;
    }
    // Reached on contact or when the target is gone. The bullet is freed either way, but only a
    // living reference is struck.
    isInit_ = false;
    Host().SetActive(false);
    if (target) Strike(*target);
}

void BulletObject::Init(MonsterObject& target, const NGBulletInfo& payload) {
    bulletInfo = payload;
    // A pooled bullet still has the raised speed of its last flight.
    currentMoveSpeed = moveSpeed;
    Launch(target);
}

void BulletObject::FlyTowards(Vec3 target) {
    currentMoveSpeed *= kGainPerFrame;
    // From a speed of 10, the 93rd frame is the first above 25, and the shot then lands on its
    // target at once.
    if (currentMoveSpeed > kTopSpeed) return Host().SetPosition(target);
    MoveBy(target, currentMoveSpeed);
}

void BulletObject::Strike(MonsterObject& target) {
    target.Attacked(bulletInfo);
}

void SkillBulletObject::Init(MonsterObject& target, const NGSkillBulletInfo& payload) {
    bulletSkillInfo = payload;
    Launch(target);
}

void SkillBulletObject::FlyTowards(Vec3 target) {
    if (FamilyOf(bulletSkillInfo.slimeProperty) != PSlimeProperty::Ice) {
        const float heading = Host().localRotation.Euler().z;
        // Takes the shorter way round: from 350 to 10 degrees the difference of -340 becomes a
        // turn of 20.
        const float turn = std::remainder(EngineUtil::GetAngle(Host().Position(), target) - heading, 360.f);
        // Turns by a part of what remains, 0.4 of it in a frame of 0.02 seconds. The clamp keeps
        // frames longer than 0.05 seconds from turning too far.
        Host().localRotation = Quat::Roll(heading + turn * Clamp01(kTurnRate * Time::Delta()));
    }
    MoveBy(target, moveSpeed);
}

void SkillBulletObject::Strike(MonsterObject& target) {
    target.SkillAttacked(bulletSkillInfo);
}
