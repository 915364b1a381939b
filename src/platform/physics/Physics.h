#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/Camera.h"

// A shape around its object that follows its position and scale, but not its rotation. It is found by rays, and
// gives the contact hooks of `Component` on both objects: trigger contacts when either collider is a trigger,
// collisions when neither is and one has a rigid body.
class Collider : public Component {
public:
    struct Sphere {
        float radius;
    };

    explicit Collider(Vec3 boxSize, bool trigger = false) : size(boxSize), isTrigger(trigger) {}
    explicit Collider(Sphere sphere, bool trigger = false)
        : size(Vec3::All(2 * sphere.radius)), isSphere(true), isTrigger(trigger) {}

    void OnEnable() override;
    void OnDisable() override { touching_.clear(); }

    Vec3 size;
    Vec3 center;
    bool isSphere = false;
    bool isTrigger = false;
    // A 2D collider touches others at any depth.
    bool is2D = false;

private:
    friend class Physics;

    std::vector<Ref<Collider>> touching_;
    bool listed_ = false;
};

// Moves its object each fixed step and stops it at solid colliders.
class RigidBody : public Component {
public:
    void OnFixedStep() override;

    Vec3 velocity;
    bool useGravity = false;
};

class Physics {
public:
    // The nearest live collider on the ray, or null.
    static Collider* Raycast(const Ray& ray);
    // The same through the pointer, from the main camera.
    static Collider* RaycastPointer();

    // For the engine: finds the contacts that began and ended in this fixed step.
    static void ReportContacts();
};
