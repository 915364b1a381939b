#pragma once

#include "effects/Prefab.h"
#include "platform/graphics/SpriteRenderer.h"

// A projectile moved by its rigid body. It hurts the characters it touches and leaves an impact where they stood.
class CtrlProjectile : public Component {
public:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Prefab impactFx;
    float projectileSpeed = 0;
    // How long it lasts after a hit, unless `isProjectile` ends it at once.
    float delTimeMain = 0;
    // How long it flies, and how long its impact stays.
    float delTime = 0;
    bool isProjectile = false;
};

// The projectile of an emote. It moves itself, and shows its impact at whatever it touches.
class CtrlProjectileEmote : public Component {
public:
    void OnStart() override { Host().Destroy(delTime); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    // A hidden child.
    Ref<GameObject> impactFx;
    float translateProjectileSpeed = 0;
    float delTime = 0;
    bool isProjectile = false;
    bool isTargetAttach = false;
};

// Moves an object forwards, and turns its own object round at every projectile.
class FxPet11Translate : public Component {
public:
    FxPet11Translate(GameObject& moved, float speed) : targetObject(moved), moveSpeed(speed) {}
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<GameObject> targetObject;
    float moveSpeed;
};

// An effect that stays for a while, answers the first character that touches it, and leaves another effect behind.
class Fx_CreateStayDel : public Component {
public:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    float delTime = 0;
    Prefab delFx;
    Prefab createFx;

private:
    void delFxPlay() { delFx.CopyAt(Host()); }
};

// Turns half transparent while a character leans against it.
class Fx_Build_Alpha : public Component {
public:
    void OnCollisionEnter(Collider& other) override { Fade(other, 0.5f); }
    void OnCollisionExit(Collider& other) override { Fade(other, 1); }

    std::vector<std::shared_ptr<Material>> materials;

private:
    void Fade(const Collider& other, float alpha) const;
};
