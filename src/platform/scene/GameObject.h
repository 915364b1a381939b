#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class Box;
class Renderer;
class SortingGroup;

// Fills a fresh object with components and children.
using Template = std::function<void(GameObject&)>;

// A node of the scene tree: a name, a tag, a transform, children and components.
class GameObject final : public Object {
public:
    // Without a parent the object is a root of the current scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // The hooks of the new components wait until the template has run.
    static GameObject& Create(std::string name, const Template& build, GameObject* parent = nullptr);
    // The first active object of that name or tag in the whole tree, or null.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

    std::string name;
    std::string tag;
    // For a UI object these act on top of its place in the layout, in canvas units with y downwards.
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};

    GameObject& AddChild(std::string childName, Vec3 position = {});
    GameObject* Parent() const;
    // Changes while objects are added or moved; copy it to do that in a loop.
    const std::vector<GameObject*>& Children() const { return children_; }
    // A direct child, or a path of names separated by slashes; inactive objects count.
    GameObject* FindChild(std::string_view path) const;
    // Null makes the object a root. The object becomes the last child.
    void SetParent(GameObject* parent, bool keepWorldPose = false);
    void SetSiblingIndex(int index);
    bool IsWithin(const GameObject& ancestor) const;
    std::string Path() const;

    bool IsActive() const { return active_; }
    bool IsActiveInTree() const { return activeInTree_; }
    void SetActive(bool active);

    // Takes effect at the end of the frame; until then the object stays among its parent's children.
    void Destroy();
    void Destroy(float delaySeconds);
    bool IsDoomed() const { return doomed_; }
    // A root object with this mark outlives scene changes.
    void KeepAcrossScenes() { persistent_ = true; }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Scale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }
    // Moves and turns along the object's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees);
    void LookAt(Vec3 target) { SetRotation(Quat::LookAlong(target - Position())); }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        ExpectComponent();
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    // The first component of that type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // Like `Get`, but a missing component throws.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissingComponent();
        return *component;
    }

    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    // Searches this object and all below it, depth first, inactive ones too.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> found;
        Visit([&](GameObject& object) {
            if (T* component = object.Get<T>()) found.push_back(component);
        });
        return found;
    }

    // Calls the visitor for this object and all below it, parents first.
    void Visit(const std::function<void(GameObject&)>& visitor);
    // Calls a hook of every live component.
    void Notify(const std::function<void(Component&)>& hook);

    // The components that layout and drawing ask for every frame; each may be null.
    Box* GetBox() const { return box_; }
    Renderer* GetRenderer() const { return renderer_; }
    SortingGroup* GetSortingGroup() const { return sortingGroup_; }

private:
    friend class Box;
    friend class Component;
    friend class Renderer;
    friend class SortingGroup;
    friend class World;

    GameObject();
    ~GameObject() override;

    void ExpectComponent();
    static GameObject* TakeReceiver();
    void Attach(Component* component);
    void Detach();
    void RefreshActive();
    void InvalidateParentLayout() const;
    [[noreturn]] void ThrowMissingComponent() const;

    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Box* box_ = nullptr;
    Renderer* renderer_ = nullptr;
    SortingGroup* sortingGroup_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInTree_ = true;
    bool doomed_ = false;
    bool persistent_ = false;
};
