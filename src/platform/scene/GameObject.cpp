/*
 * Keeps the tree of objects, their local transforms and their active state. Objects hang below a
 * root held by the `World`, which `Parent` hides by returning null for the objects directly under
 * it. A new parent or a change of `active_` leads to `RefreshActive`, which carries the state down
 * to components and children. `Add` passes the owner to a new component through `receiver`, and
 * destruction is queued with the `World`.
 */
#include "platform/scene/GameObject.h"

#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"
#include "platform/ui/Box.h"

namespace {

// The object that the component under construction belongs to.
GameObject* receiver = nullptr;

// Tests an object before its children and skips an inactive one with all below it. The starting
// object itself is not tested.
template <class Test>
GameObject* FindActive(const GameObject& parent, const Test& test) {
    for (GameObject* child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (test(*child)) return child;
        if (GameObject* found = FindActive(*child, test)) return found;
    }
    return nullptr;
}

Vec3 Divide(Vec3 a, Vec3 b) {
    // A scale of 0 cannot be undone and gives 0 instead of infinity: (6, 4, 5) by (2, 0, 1) is (3,
    // 0, 5).
    const auto quotient = [](float x, float y) { return y == 0 ? 0 : x / y; };
    return {quotient(a.x, b.x), quotient(a.y, b.y), quotient(a.z, b.z)};
}

Routine DestroyLater(GameObject* object, float seconds) {
    co_await Seconds(seconds);
    object->Destroy();
}

}  // namespace

GameObject::GameObject() = default;

GameObject::~GameObject() {
    // Children go with their parent. The destructor does not take the object off its parent's
    // list, so one deleted on its own must be detached first.
    for (const GameObject* child : children_) delete child;
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    auto* object = new GameObject;
    object->name = std::move(name);
    object->SetParent(parent);
    return *object;
}

GameObject& GameObject::Create(std::string name, const Template& build, GameObject* parent) {
    const CreationScope scope;
    GameObject& object = Create(std::move(name), parent);
    build(object);
    return object;
}

GameObject* GameObject::Find(std::string_view name) {
    return FindActive(World::Get().Root(), [&](const GameObject& object) { return object.name == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindActive(World::Get().Root(), [&](const GameObject& object) { return object.tag == tag; });
}

GameObject& GameObject::AddChild(std::string childName, Vec3 position) {
    GameObject& child = Create(std::move(childName), this);
    child.localPosition = position;
    return child;
}

GameObject* GameObject::Parent() const {
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    GameObject* const* child = FindBy(children_, &GameObject::name, path.substr(0, slash));
    if (!child) return nullptr;
    // For "a/b/c" the child `a` goes on with "b/c". If that fails, no other child named `a` is
    // tried.
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (!parent) parent = &World::Get().Root();
    // Checked before anything changes, so a throw leaves the tree as it was. An object counts as
    // within itself.
    if (parent->IsWithin(*this)) throw std::logic_error(name + " cannot become its own descendant");
    // Must come while `parent_` is still the old parent, through which the world pose is read.
    // Without rotation, world x 10 under a new parent at 4 with scale 2 becomes local 3.
    if (keepWorldPose) {
        const Quat toParent = parent->Rotation().Inverse();
        localPosition = Divide(toParent * (Position() - parent->Position()), parent->Scale());
        localRotation = toParent * Rotation();
        localScale = Divide(Scale(), parent->Scale());
    }
    Detach();
    parent_ = parent;
    parent->children_.push_back(this);
    InvalidateParentLayout();
    RefreshActive();
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<GameObject*>& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts without this object: among four siblings, 9 is cut to 3, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
    InvalidateParentLayout();
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::string GameObject::Path() const {
    return Parent() ? parent_->Path() + "/" + name : name;
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    InvalidateParentLayout();
    RefreshActive();
}

void GameObject::Destroy() {
    if (!std::exchange(doomed_, true)) World::Get().doomedObjects_.emplace_back(this);
}

void GameObject::Destroy(float delaySeconds) {
    Scheduler::Start(this, DestroyLater(this, delaySeconds));
}

Vec3 GameObject::Position() const {
    return Parent() ? parent_->TransformPoint(localPosition) : localPosition;
}

void GameObject::SetPosition(Vec3 position) {
    localPosition = Divide(parent_->Rotation().Inverse() * (position - parent_->Position()), parent_->Scale());
}

Quat GameObject::Rotation() const {
    return Parent() ? parent_->Rotation() * localRotation : localRotation;
}

void GameObject::SetRotation(Quat rotation) {
    localRotation = parent_->Rotation().Inverse() * rotation;
}

Vec3 GameObject::Scale() const {
    return Parent() ? parent_->Scale() * localScale : localScale;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    for (const GameObject* object = this; object->parent_; object = object->parent_) {
        // Climbs outwards, at each level scaling first, then turning, then moving. Without
        // rotation, a local 1 at scale 2 and position 3 gives 5, and a parent at 10 with scale 1
        // makes it 15.
        local = object->localPosition + object->localRotation * (local * object->localScale);
    }
    return local;
}

void GameObject::Rotate(Vec3 degrees) {
    const Quat turned = localRotation * Quat::FromEuler(degrees);
    // Brings the result back to unit length, or rounding errors would add up over many turns.
    const float length = std::sqrt(turned.w * turned.w + turned.v.Dot(turned.v));
    localRotation = {turned.w / length, turned.v / length};
}

void GameObject::Visit(const std::function<void(GameObject&)>& visitor) {
    visitor(*this);
    for (GameObject* child : std::vector(children_)) child->Visit(visitor);
}

void GameObject::Notify(const std::function<void(Component&)>& hook) {
    // By index, since a hook may add components and so move the vector's storage. Each component
    // is tested just before its call, so an earlier hook can switch a later one off.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->IsLive()) Guarded([&] { hook(*components_[i]); });
    }
}

void GameObject::ExpectComponent() {
    receiver = this;
}

GameObject* GameObject::TakeReceiver() {
    if (!receiver) throw std::logic_error("components are made by GameObject::Add");
    // The base constructor empties `receiver` before the deriving class is built, so a component's
    // own constructor can add others.
    return std::exchange(receiver, nullptr);
}

void GameObject::Attach(Component* component) {
    const CreationScope scope;
    components_.emplace_back(component);
    World::Get().uncreated_.emplace_back(component);
}

void GameObject::Detach() {
    if (!parent_) return;
    InvalidateParentLayout();
    std::erase(parent_->children_, this);
}

void GameObject::RefreshActive() {
    const bool activeInTree = active_ && parent_->activeInTree_;
    // The state of the children depends on this one, so an unchanged result ends the walk here.
    if (activeInTree == activeInTree_) return;
    activeInTree_ = activeInTree;
    // Hooks may add components and move children, hence the index and the copy.
    for (size_t i = 0; i < components_.size(); ++i) {
        // Before `Refresh`, so that `OnDisable` runs with the routines already stopped. Disabling
        // only the component does not stop them.
        if (!activeInTree) components_[i]->StopRoutines();
        components_[i]->Refresh();
    }
    for (GameObject* child : std::vector(children_)) child->RefreshActive();
}

void GameObject::InvalidateParentLayout() const {
    if (box_ && parent_->box_) parent_->box_->Invalidate();
}

void GameObject::ThrowMissingComponent() const {
    throw std::logic_error(Path() + " lacks a required component");
}
