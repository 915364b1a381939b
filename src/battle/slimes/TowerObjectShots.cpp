/*
 * Keeps the list of monsters in range and fires shots and skills at them. A fixed step refreshes
 * `targetMonster` and starts the shot and the skill cycle if they are idle; a started cycle then
 * calls itself through `After`, and `isShoting` or `isSkilling` keeps the step from starting a
 * second one. When the tower may not shoot or the walk is cut short, the cycle ends and the next
 * step tries again. The bullet itself leaves a little later, after the wind-up.
 */
#include "battle/monsters/MonsterObject.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/shots/BulletObject.h"
#include "battle/slimes/SlimeRules.h"
#include "battle/slimes/TowerObject.h"
#include "core/audio/AudioManager.h"

namespace {

using Targets = std::vector<Ref<MonsterObject>>;

// The outcome of a walk over the targets. One that is gone cuts the walk short; the next fixed step tries again.
struct Pick {
    MonsterObject* monster = nullptr;
    bool isCutShort = false;
};

// The first living target that passes the test. Dead ones on the way are dropped if so wished.
template <class Test>
Pick FirstTarget(Targets& targets, bool dropsDead, Test test) {
    for (auto entry = targets.begin(); entry != targets.end();) {
        MonsterObject* monster = entry->Get();
        if (!monster) {
            targets.erase(entry);
            return {.isCutShort = true};
        }
        if (!monster->isDie && test(*monster)) return {monster};
        entry = monster->isDie && dropsDead ? targets.erase(entry) : entry + 1;
    }
    return {};
}

bool IsIce(const NGSlimeInfo& slime) {
    return FamilyOf(slime.SlimeID) == PSlimeProperty::Ice;
}

// Ice slimes prefer what is frozen.
Pick PickShotTarget(Targets& targets, const NGSlimeInfo& slime) {
    if (IsIce(slime)) {
        const Pick frozen = FirstTarget(targets, true, [](const MonsterObject& monster) { return monster.isFreeze; });
        if (frozen.monster || frozen.isCutShort) return frozen;
    }
    return FirstTarget(targets, false, [](const MonsterObject&) { return true; });
}

// A skill is not wasted on what a plain shot would kill, nor ice on what is frozen.
Pick PickSkillTarget(Targets& targets, const NGSlimeInfo& slime) {
    return FirstTarget(targets, true, [&](const MonsterObject& monster) {
        // The limit is the plain `Attack` without upgrades: with 100, a monster at 99 health is
        // passed over and one at 100 is taken.
        return !(IsIce(slime) && monster.isFreeze) && monster.readHealth() >= slime.Attack;
    });
}

}  // namespace

void TowerObject::OnFixedStep() {
    if (!slimeObject || gameManager->isGameOver) return;
    UpdateTargets();
    if (!isShoting) _OnShotMonster();
    if (!isSkilling) _OnSkillMonster();
}

// Marking the known targets first keeps this linear in the size of the wave.
void TowerObject::UpdateTargets() {
    // Shared by all towers, so that each call has its own number and a mark left by another tower
    // does not match.
    static uint64_t lastMark = 0;
    const uint64_t mark = ++lastMark;
    const Vec3 own = Host().Position();
    const auto reaches = [&](const MonsterObject& monster) {
        return IsInRange(slimeInfo_.Range, (monster.Position() - own).Length());
    };
    // The test also marks: a known living target gets the number even when it has moved out of
    // reach and is removed. Gone and dead entries stay for the pick to handle.
    std::erase_if(targetMonster, [&](const Ref<MonsterObject>& entry) {
        MonsterObject* monster = entry.Get();
        if (!monster || monster->isDie) return false;
        monster->targetMark = mark;
        return !reaches(*monster);
    });
    for (const Ref<MonsterObject>& entry : gameManager->monsterObjects) {
        const MonsterObject* monster = entry.Get();
        // A marked monster was already judged above; newcomers go to the end, which keeps the
        // order of arrival.
        if (monster && monster->targetMark != mark && monster->IsSetUp() && reaches(*monster)) {
            targetMonster.push_back(entry);
        }
    }
}

bool TowerObject::MayShoot() const {
    return isAttack && !targetMonster.empty() && !gameManager->isGameOver;
}

void TowerObject::_OnShotMonster() {
    const Pick pick = MayShoot() ? PickShotTarget(targetMonster, slimeInfo_) : Pick{.isCutShort = true};
    isShoting = !pick.isCutShort;
    if (!isShoting) return;
    if (pick.monster) {
        slimeObject->OnPlayAnim(slimeInfo_.Level == kTopSlimeLevel ? "Skill" : "Attack");
        _BulletCreate(*pick.monster);
    }
    // `AttackSpeed` is a pause, not a rate: 800 means 0.8 seconds, before hastening.
    After(Hastened(slimeInfo_.AttackSpeed / 1000.), &TowerObject::_OnShotMonster);
}

void TowerObject::_OnSkillMonster() {
    const Pick pick = MayShoot() ? PickSkillTarget(targetMonster, slimeInfo_) : Pick{.isCutShort = true};
    isSkilling = !pick.isCutShort;
    if (!isSkilling) return;
    // If targets are near but none is worth a skill, the cycle still waits the full `CoolTime`
    // before it looks again.
    if (pick.monster) {
        _SkillBulletCreate(*pick.monster);
        slimeObject->OnPlayAnim("Attack");
    }
    After(Hastened(slimeInfo_.CoolTime / 1000.), &TowerObject::_OnSkillMonster);
}

template <class Bullet, class Payload>
void TowerObject::Fire(MonsterObject& monster, bool isSkill, Payload (*payloadOf)(const NGSlimeInfo&)) {
    // The monster may be gone when the wind-up ends, so a reference is kept and tested, and no
    // bullet is taken for it then.
    After(Hastened(slimeObject->delaySkill), [this, target = Ref<MonsterObject>(monster), isSkill, payloadOf] {
        GameObject* bullet = target ? gameManager->getObjBullet(slimeInfo_.SlimeID, isSkill) : nullptr;
        if (!bullet) return;
        bullet->SetPosition(Host().Position());
        bullet->SetActive(true);
        // The stats are read at the release, so an upgrade applied during the wind-up already
        // counts.
        bullet->Require<Bullet>().Init(*target, payloadOf(slimeInfo_));
        AudioManager::Ins().PlaySFX(PAudioSFX::SlimeAttack);
    });
}

void TowerObject::_BulletCreate(MonsterObject& monster) {
    Fire<BulletObject>(monster, false, ShotOf);
}

void TowerObject::_SkillBulletCreate(MonsterObject& monster) {
    Fire<SkillBulletObject>(monster, true, SkillShotOf);
}
