#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

// While one exists, new components wait for their created and enabled hooks, so that they meet a finished tree.
class CreationScope {
public:
    CreationScope();
    CreationScope(const CreationScope&) = delete;
    ~CreationScope();
};

// Owns the object tree and calls the components' hooks. The engine makes the one instance.
class World {
public:
    World();
    World(const World&) = delete;
    ~World();
    static World& Get();

    // The nameless parent of all root objects.
    GameObject& Root() { return *root_; }
    void RunStarts();
    void RunFixedStep() { RunHook(fixedStep_, &Component::hasFixedStep_, &Component::OnFixedStep); }
    void RunFrame() { RunHook(frame_, &Component::hasFrame_, &Component::OnFrame); }
    void RunLateFrame() { RunHook(lateFrame_, &Component::hasLateFrame_, &Component::OnLateFrame); }
    void DestroyDoomed();
    // Destroys every root object that is not kept across scenes.
    void DestroyScene();

private:
    friend class Component;
    friend class CreationScope;
    friend class GameObject;
    using Components = std::vector<Ref<Component>>;

    static void RunHook(Components& list, bool Component::* hasHook, void (Component::*hook)());
    static void Retire(Component& component);
    void RunCreations();

    GameObject* root_;
    int openScopes_ = 0;
    Components uncreated_, unstarted_, fixedStep_, frame_, lateFrame_, doomedComponents_;
    Components spareUncreated_, spareUnstarted_;
    std::vector<Ref<GameObject>> doomedObjects_;
};
