/*
 * Keeps bullets for reuse, in one pool for each kind of slime. MakeBulletPools prepares a template
 * for each kind, and TakeBullet hands out an idle bullet or builds another from that template.
 * Taking a bullet does not reserve it: until its Init is called, the next call may return the same
 * one.
 */
#include "battle/shots/BulletObjectPool.h"

#include "battle/shots/BulletObject.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Lists.h"
#include "platform/graphics/SpriteRenderer.h"

namespace {

constexpr float kBulletSpeed = 10;
constexpr float kSkillSpeed = 9;

void BuildBullet(GameObject& object, PSlimeProperty kind, bool isSkill) {
    // The number is padded to three digits, so a plain shot of a kind numbered 7 would use
    // "Bullet_007".
    const std::string picture = Format("InGamePrefab/Bullet/{0}_{1:000}", isSkill ? "Skill" : "Bullet", int(kind));
    AddSprite(object, "Picture", picture, {}, isSkill ? 2 : 1, SortingLayer::Effects).Host().localScale =
        Vec3::All(0.8f);
    if (!isSkill) {
        object.Add<BulletObject>().moveSpeed = kBulletSpeed;
        return;
    }
    object.Add<SkillBulletObject>().moveSpeed = kSkillSpeed;
    if (FamilyOf(kind) == PSlimeProperty::Ice) {
        // Ice shots do not turn towards their target in flight; their picture spins instead, one
        // full turn every half second.
        static const AnimatorGraph kSpin(
            {Clip("Spin", 0.5f).Loop().Track("Picture", Property::Rotation, {{0, 0}, {1, 360}}, Ease::Linear)});
        object.Add<Animator>(kSpin);
    }
}

}  // namespace

std::vector<BulletObjectPool> MakeBulletPools(bool isSkill) {
    using enum PSlimeProperty;
    std::vector<BulletObjectPool> pools;
    for (const PSlimeProperty kind : {HeroFire, HeroIce, HeroLight, Fire, Ice, Light}) {
        // Captures by value, since the template is used long after the loop has ended.
        pools.push_back({kind, [=](GameObject& object) { BuildBullet(object, kind, isSkill); }});
    }
    return pools;
}

GameObject* TakeBullet(std::vector<BulletObjectPool>& pools, PSlimeProperty kind, GameObject& parent) {
    BulletObjectPool* pool = FindIf(pools, [&](const BulletObjectPool& candidate) {
        // A hero also matches the pool of its family, so the first match is its own pool only
        // because the hero pools stand first.
        return candidate.slimeProperty == kind || candidate.slimeProperty == FamilyOf(kind);
    });
    if (!pool) return nullptr;
    for (const Ref<Projectile>& bullet : pool->bullets) {
        // A reused bullet comes back inactive, as OnFrame left it; neither this function nor Init
        // switches it on.
        if (!bullet->isInit()) return &bullet->Host();
    }
    GameObject& bullet = GameObject::Create("Bullet", pool->objBullet, &parent);
    pool->bullets.emplace_back(bullet.Require<Projectile>());
    return &bullet;
}
