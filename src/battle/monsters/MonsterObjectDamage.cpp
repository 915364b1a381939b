/*
 * Turns shots and skills into damage, burns, freezes and lightning chains. Attacked and
 * SkillAttacked are the ways in, and all damage passes through _OnHitDamage, which applies the
 * shield, shows the number, lowers the health and then either flinches or reports the kill. Burn
 * ticks and lightning strikes arrive later through timers, so the monster may have died by then;
 * _OnHitDamage ignores hits on the dead.
 */
#include "battle/field/FieldEffects.h"
#include "battle/monsters/DamageText.h"
#include "battle/monsters/HealthBar.h"
#include "battle/monsters/MonsterObject.h"
#include "battle/run/CurrentRun.h"
#include "battle/run/InfiniteModeManager.h"
#include "battle/slimes/TowerObject.h"
#include "core/audio/AudioManager.h"
#include "core/util/EngineUtil.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"

namespace {

constexpr float kTintSeconds = 0.08f;
constexpr Color kBurnTint{0.55f, 0, 0};
constexpr Color kHitTint{0.3f, 0.3f, 0.3f};
constexpr float kSquash = 0.12f;
constexpr float kJumpDelay = 0.1f;
constexpr float kLongestJump = 6;

}  // namespace

void MonsterObject::Attacked(const NGBulletInfo& bulletInfo) {
    // The strict comparison means that a CriticalPercent of 0 never gives a critical hit.
    const bool isCritical = Random::Range(0, kWhole) < bulletInfo.CriticalPercent;
    const Hit hit = ResolveShot(bulletInfo, isCritical, monsterProperty, isFreeze);
    _OnHitDamage(hit.damage, hit.type, bulletInfo.SlimeUID);
}

void MonsterObject::SkillAttacked(const NGSkillBulletInfo& skillBulletInfo) {
    if (isDie || IgnoresSkill(monsterProperty, skillBulletInfo.slimeProperty)) return;
    switch (FamilyOf(skillBulletInfo.slimeProperty)) {
        case PSlimeProperty::Fire: Ignite(skillBulletInfo); break;
        case PSlimeProperty::Ice: _IceAttack(skillBulletInfo); break;
        case PSlimeProperty::Light: _LightAttack(skillBulletInfo); break;
        default: break;
    }
}

void MonsterObject::_OnHitDamage(int64_t damage, PDamageType type, int slimeUID) {
    if (isDie) return;
    // Behind a shield the hit's own type is dropped, and Shielded supplies the type for the number
    // and the tint.
    const Hit hit = isShield ? Shielded(damage, TitleRow<InfiniteBoss>().SHIELD_ATTACK_REDUCTION)
                             : Hit{SaturateToInt(double(damage)), type};
    ShowNumber(hit);
    iSimeHeal = SaturateToInt(double(iSimeHeal) - hit.damage);
    sliderHealth->Show(iSimeHeal, maxHealth);
    if (iSimeHeal > 0) return Flinch(hit.type);

    gameManager->OnMonsterDestroy(MonsterUID);
    // The slime may have left the field since it fired or lit the burn. Then nobody is credited
    // with the kill.
    const Ref<TowerObject>* killer = FindIf(CurrentRun().towerObjects, [&](const Ref<TowerObject>& tower) {
        return tower && tower->slimeInfo().SlimeUID == slimeUID;
    });
    if (killer) (*killer)->slimeInfoKill(1);
}

void MonsterObject::ShowNumber(Hit hit) {
    DamageText::FreeIn(*objParentDamageText).Init(hit.damage, hit.type);
}

// A tint plays to its end, so that a monster under heavy fire flickers instead of staying dark.
void MonsterObject::Flinch(PDamageType type) {
    if (flinch_.IsRunning()) return;
    const Color tint = type == PDamageType::Fire ? kBurnTint : kHitTint;
    flinch_ = Tween(2 * kTintSeconds, Ease::Linear, [this, tint](float t) {
        // Rises from 0 to 1 at half time and falls back: t = 0.25 gives 0.5. At the peak the model
        // is 1.12 wide and 0.88 high.
        const float depth = 1 - std::abs(2 * t - 1);
        objPrefab->GetSortingGroup()->color = Lerp(Color(), tint, depth);
        // The squash goes on the model, because the monster's own x scale holds the direction it
        // faces.
        objPrefab->localScale = {1 + kSquash * depth, 1 - kSquash * depth, 1};
    });
}

void MonsterObject::Light(Ref<GameObject>& effect, const char* path) {
    if (!effect) effect = ShowEffect(path, Host());
    effect->SetActive(true);
}

// Only a normal slime's fire can make a running burn stronger.
void MonsterObject::Ignite(const NGSkillBulletInfo& skill) {
    AudioManager::Ins().PlayDIR(PAudioSFX::MonsterFire);
    // Another fire skill resets the ticks but starts no second timer, so burns never run side by
    // side. Kills keep counting for the slime that lit the burn first.
    iFireTime = BurnTicks(skill);
    if (isFire) {
        if (!IsHero(skill.slimeProperty)) iFireDamage = std::max<int64_t>(iFireDamage, BurnDamage(skill));
        return;
    }
    isFire = true;
    iFireDamage = BurnDamage(skill);
    Light(objFireEffect, FieldEffect::Burn);
    objFireEffect->localScale = Vec3::All(IsBoss() ? kBossEffectScale : 1);
    _FireSkillTimer(skill.SlimeUID);
}

void MonsterObject::_FireSkillTimer(int slimeUID) {
    _OnHitDamage(iFireDamage, PDamageType::Fire, slimeUID);
    After(Hastened(1), [this, slimeUID] {
        // The first tick strikes at once. With iFireTime at 3, the timer counts down to 2 and 1,
        // striking each time, and stops at 0: three hits in all.
        if (!isDie && --iFireTime > 0) return _FireSkillTimer(slimeUID);
        isFire = false;
        if (objFireEffect) objFireEffect->SetActive(false);
    });
}

void MonsterObject::_IceAttack(const NGSkillBulletInfo& skill) {
    // Ice on a frozen monster does no damage and does not prolong the freeze.
    if (isFreeze) return;
    isFreeze = Random::Range(0, kWhole) <= skill.SkillEtc;
    _OnHitDamage(IceDamage(skill), PDamageType::Ice, skill.SlimeUID);
    if (!isFreeze) return;
    moveSpeed = 0;
    AudioManager::Ins().PlayDIR(PAudioSFX::MonsterFreeze);
    animator_->SetBool("Freeze", true);
    // ShieldCycle sees isShield cleared and leaves the speed to the timer below.
    if (isShield) SetShield(false);
    // SkillDuration is in milliseconds: 1500 becomes 1.5 seconds before Hastened.
    After(Hastened(skill.SkillDuration / 1000.), [this] {
        isFreeze = false;
        moveSpeed = defalutMoveSpeed;
        animator_->SetBool("Freeze", false);
    });
}

// The whole chain is chosen at once, each link the nearest to the last; the strikes follow one by one.
void MonsterObject::_LightAttack(const NGSkillBulletInfo& skill) {
    _OnHitDamage(skill.Attack, PDamageType::Light, skill.SlimeUID);
    AudioManager::Ins().PlayDIR(PAudioSFX::Electric);
    Light(objShortEffect, FieldEffect::Spark);

    std::vector<MonsterObject*> unstruck;
    for (const Ref<MonsterObject>& other : gameManager->monsterObjects) {
        // Leaves out monsters still waiting for Init, the dead and this one, which has already
        // been hit.
        if (other && other.Get() != this && other->IsSetUp() && !other->isDie) unstruck.push_back(other.Get());
    }
    MonsterObject* current = this;
    for (int jump = 1; jump <= skill.SkillEtc && !unstruck.empty(); ++jump) {
        const auto lengthTo = [from = current->Position()](const MonsterObject* other) {
            return (other->Position() - from).Length();
        };
        MonsterObject* next = *std::ranges::min_element(unstruck, {}, lengthTo);
        // The length is still measured from the previous link, as lengthTo holds its position.
        // Erasing the monster afterwards keeps the chain from striking it twice.
        next->OnLightDamageRange(JumpDamage(skill), jump, *current, lengthTo(next), skill.SlimeUID);
        std::erase(unstruck, next);
        current = next;
    }
}

void MonsterObject::OnLightDamageRange(int64_t damage, int index, MonsterObject& before, float jumpLength,
                                       int slimeUID) {
    // Only this strike is dropped. The caller continues the chain from this monster, so a later
    // link within range can still be hit.
    if (jumpLength > kLongestJump) return;
    objLightBeforeMonster = before;
    distance = jumpLength;
    // Strikes follow 0.1 seconds apart before Hastened: the third link is hit after 0.3 seconds.
    After(Hastened(float(index) * kJumpDelay), [this, damage, slimeUID] {
        Light(objLongEffect, FieldEffect::Beam);
        // Lays the beam at once, so that it does not appear for a frame where it last lay.
        LayBeam();
        Light(objShortEffect, FieldEffect::Spark);
        _OnHitDamage(damage, PDamageType::Light, slimeUID);
    });
}

void MonsterObject::LayBeam() {
    // The monster that the beam comes from may have been removed while the beam was showing.
    if (!objLightBeforeMonster) return objLongEffect->SetActive(false);
    const Vec3 from = objLightBeforeMonster->Position();
    objLongEffect->SetPosition((from + Position()) / 2);
    // The beam is mirrored with the monster, and so must its angle be.
    objLongEffect->localRotation = Quat::Roll(EngineUtil::GetAngle(Position(), from) * Host().localScale.x);
    // The length stays as measured when the chain was chosen, while the middle and the angle
    // follow both monsters.
    objLongEffect->localScale.x = distance / kBeamLength;
}
