/*
 * Moves projectiles and lasting effects, and lets contacts decide when they end and what they
 * leave behind. Tags pick out the objects that count, except for the emote projectile, which
 * reacts to any contact.
 */
#include "effects/components/Projectiles.h"

#include "platform/animation/Animator.h"
#include "platform/base/Time.h"
#include "platform/physics/Physics.h"

namespace {

constexpr float kLaunchFactor = 200;
constexpr float kFollowUpLead = 0.03f;

}  // namespace

void CtrlProjectile::OnStart() {
    Host().Destroy(delTime);
    Host().Require<RigidBody>().velocity = Host().Forward() * projectileSpeed * Time::Delta() * kLaunchFactor;
}

void CtrlProjectile::OnTriggerEnter(Collider& other) {
    const GameObject& character = other.Host();
    if (character.tag != kCharacterTag) return;
    character.Require<Animator>().SetTrigger("Damage");
    // The impact becomes a sibling of the character, so it stays in place when the character moves
    // on.
    impactFx.CopyAt(character, character.Parent()).Destroy(delTime);
    isProjectile ? Host().Destroy() : Host().Destroy(delTimeMain);
}

void CtrlProjectileEmote::OnFrame() {
    Host().Translate({0, 0, translateProjectileSpeed * Time::Delta()});
}

void CtrlProjectileEmote::OnTriggerEnter(Collider& other) {
    // After an earlier contact the impact may have played out.
    if (impactFx) {
        // The impact leaves the projectile first, since destroying the projectile would take its
        // children with it.
        impactFx->SetParent(isTargetAttach ? &other.Host() : nullptr, true);
        if (isTargetAttach) impactFx->localPosition = {};
        impactFx->SetActive(true);
    }
    isProjectile ? Host().Destroy() : Host().Destroy(delTime);
}

void FxPet11Translate::OnFrame() {
    targetObject->Translate({0, 0, moveSpeed * Time::Delta()});
}

void FxPet11Translate::OnTriggerEnter(Collider& other) {
    // A heading of 90 becomes -90, so an object that moves along its own forward axis goes back.
    if (other.Host().tag == kProjectileTag)
        Host().SetRotation(Quat::FromEuler(Host().Rotation().Euler() - Vec3{0, 180, 0}));
}

void Fx_CreateStayDel::OnStart() {
    // The closing effect needs this object's position, so it comes just before the end: at 2.97
    // for a delTime of 3.
    After(delTime - kFollowUpLead, &Fx_CreateStayDel::delFxPlay);
    Host().Destroy(delTime);
}

void Fx_CreateStayDel::OnTriggerEnter(Collider& other) {
    if (other.Host().tag != kCharacterTag) return;
    // Without its collider the effect cannot be touched a second time.
    Host().Require<Collider>().SetEnabled(false);
    createFx.CopyAt(Host()).Destroy(delTime);
}

void Fx_Build_Alpha::Fade(const Collider& other, float alpha) const {
    if (other.Host().tag != kCharacterTag) return;
    for (const auto& material : materials) material->color = Color().WithAlpha(alpha);
}
