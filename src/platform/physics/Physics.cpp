/*
 * Keeps one list of colliders and finds in it the first one on a ray and the pairs that touch.
 * `Raycast` and `ReportContacts` both turn colliders into a `Shape` in world space for their
 * tests. `ReportContacts` compares the pairs of this step with those remembered from the step
 * before, pushes bodies out of solids and calls the hooks last.
 */
#include "platform/physics/Physics.h"

#include <limits>

#include "platform/base/Lists.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"

namespace {

constexpr float kGravity = 9.81f;
// Bodies rest this far inside each other, so that their contact lasts.
constexpr float kSkin = 0.005f;
constexpr std::array kAxes{&Vec3::x, &Vec3::y, &Vec3::z};

std::vector<Ref<Collider>> colliders;

// A collider as it stands in the world.
struct Shape {
    Vec3 center;
    Vec3 half;
    Collider* collider;

    explicit Shape(Collider& source) : center(source.Host().TransformPoint(source.center)), collider(&source) {
        const Vec3 scaled = source.size * source.Host().Scale() / 2;
        half = {std::abs(scaled.x), std::abs(scaled.y), std::abs(scaled.z)};
        // A sphere stays round under uneven scale: it takes the larger of x and y, and z is not
        // asked.
        if (source.isSphere) half = Vec3::All(std::max(half.x, half.y));
    }
    float Radius() const { return collider->isSphere ? half.x : 0; }
};

// Each shape is a box, perhaps of no size, grown by a radius.
bool Overlap(const Shape& a, const Shape& b) {
    if (std::abs(a.center.x - b.center.x) > a.half.x + b.half.x) return false;
    const float radius = a.Radius() + b.Radius();
    Vec3 gap;
    for (const auto axis : kAxes) {
        // A sphere's half size equals its radius, so taking the radius off leaves a point. For a
        // sphere of radius 1 and a box of half size 2, centres 2.5 apart on x, the gap is 2.5 - (1
        // + 2 - 1) = 0.5, less than the radius, so they touch.
        gap.*axis = std::max(0.f, std::abs(a.center.*axis - b.center.*axis) - (a.half.*axis + b.half.*axis - radius));
    }
    if (a.collider->is2D || b.collider->is2D) gap.z = 0;
    return gap.Dot(gap) <= radius * radius;
}

void PushOut(const Shape& mover, RigidBody& body, const Shape& solid) {
    const auto depth = [&](auto axis) {
        return mover.half.*axis + solid.half.*axis - std::abs(mover.center.*axis - solid.center.*axis);
    };
    // The axis of least depth is the shortest way out. A 2D mover is never pushed along z.
    const auto axis = *std::ranges::min_element(kAxes.begin(), kAxes.end() - (mover.collider->is2D ? 1 : 0), {}, depth);
    Vec3 outwards;
    outwards.*axis = mover.center.*axis < solid.center.*axis ? -1 : 1;
    // A depth of 0.2 moves the body by 0.195. Starting from the current position lets pushes from
    // a floor and a wall in one step both count.
    body.Host().SetPosition(body.Host().Position() + outwards * std::max(0.f, depth(axis) - kSkin));
    if (body.velocity.Dot(outwards) < 0) body.velocity.*axis = 0;
}

std::optional<float> HitDistance(const Ray& ray, const Shape& shape) {
    const Vec3 toCenter = shape.center - ray.origin;
    if (shape.collider->isSphere) {
        const float along = toCenter.Dot(ray.direction);
        // Squared radius minus the squared distance from the centre to the ray's line; negative
        // means a miss. This needs a direction of unit length.
        const float inside = shape.Radius() * shape.Radius() - (toCenter.Dot(toCenter) - along * along);
        return inside >= 0 && along >= 0 ? std::optional(along - std::sqrt(inside)) : std::nullopt;
    }
    // Starting at 0 drops boxes behind the ray and gives distance 0 when it begins inside one.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (const auto axis : kAxes) {
        if (std::abs(ray.direction.*axis) < 1e-6f) {
            if (std::abs(toCenter.*axis) > shape.half.*axis) return std::nullopt;
            continue;
        }
        const float middle = toCenter.*axis / ray.direction.*axis;
        // With the centre 10 away, half size 1 and direction 0.5 on this axis, the ray is between
        // the two faces from 18 to 22.
        const float reach = shape.half.*axis / std::abs(ray.direction.*axis);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
    bool began;

    // An earlier hook of the same step may have switched either side off.
    void Report() const {
        // A contact that ends because one side was disabled or destroyed therefore gives no exit
        // hook.
        if (!a || !b || !a->IsLive() || !b->IsLive()) return;
        const bool isTrigger = a->isTrigger || b->isTrigger;
        const auto hook = began ? (isTrigger ? &Component::OnTriggerEnter : &Component::OnCollisionEnter)
                                : (isTrigger ? &Component::OnTriggerExit : &Component::OnCollisionExit);
        a->Host().Notify([&](Component& component) { (component.*hook)(*b); });
        b->Host().Notify([&](Component& component) { (component.*hook)(*a); });
    }
};

}  // namespace

void Collider::OnEnable() {
    // Disabling leaves the entry in the list, hence the flag against a second one and the live
    // checks wherever the list is read.
    if (!std::exchange(listed_, true)) colliders.emplace_back(this);
}

void RigidBody::OnFixedStep() {
    if (useGravity) velocity.y -= kGravity * Time::kFixedStep;
    if (velocity != Vec3()) Host().SetPosition(Host().Position() + velocity * Time::kFixedStep);
}

Collider* Physics::Raycast(const Ray& ray) {
    Collider* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<Collider>& collider : colliders) {
        if (!collider || !collider->IsLive()) continue;
        const std::optional<float> distance = HitDistance(ray, Shape(*collider));
        if (!distance || *distance >= nearestDistance) continue;
        nearest = collider.Get();
        nearestDistance = *distance;
    }
    return nearest;
}

Collider* Physics::RaycastPointer() {
    const Camera* camera = Camera::Main();
    return camera ? Raycast(camera->ScreenPointToRay(Input::PointerPosition())) : nullptr;
}

void Physics::ReportContacts() {
    std::erase_if(colliders, [](const Ref<Collider>& collider) { return !collider; });
    // Only triggers and bodies look for contacts, so a crowd of plain colliders costs no pairs.
    std::vector<Shape> seekers;
    std::vector<Shape> plain;
    for (const Ref<Collider>& entry : colliders) {
        Collider& collider = *entry.Get();
        if (collider.IsLive())
            (collider.isTrigger || collider.Host().Get<RigidBody>() ? seekers : plain).emplace_back(collider);
    }

    // Gathered first and reported after the walk, so that hooks cannot change the lists while
    // pairs are tested.
    std::vector<Contact> contacts;
    std::vector<Ref<Collider>> touching;
    for (auto seeker = seekers.begin(); seeker != seekers.end(); ++seeker) {
        Collider& own = *seeker->collider;
        const auto test = [&](const Shape& other) {
            if (!Overlap(*seeker, other) || &own.Host() == &other.collider->Host()) return;
            touching.emplace_back(other.collider);
            if (!Has(own.touching_, touching.back())) contacts.push_back({own, other.collider, true});
            // A seeker that is no trigger was chosen for its rigid body, so `Require` finds one.
            if (!own.isTrigger && !other.collider->isTrigger) PushOut(*seeker, own.Host().Require<RigidBody>(), other);
        };
        // Starting behind the seeker tests each pair of seekers once. The earlier one alone
        // remembers the contact and, of two solid bodies, is the one pushed.
        std::for_each(seeker + 1, seekers.end(), test);
        std::ranges::for_each(plain, test);
        for (const Ref<Collider>& before : own.touching_) {
            if (!Has(touching, before)) contacts.push_back({own, before, false});
        }
        own.touching_.swap(touching);
        touching.clear();
    }
    for (const Contact& contact : contacts) contact.Report();
}
