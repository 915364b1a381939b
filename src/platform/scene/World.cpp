/*
 * Takes components through their lives, from RunCreations and RunStarts through the per-frame
 * hooks to Retire. The lists of new and doomed entries are swapped out before they are worked
 * through, so that hooks can add to them meanwhile. What is doomed stays allocated until
 * DestroyDoomed has run its hooks. A CreationScope needs the World instance to exist for as long
 * as it is open.
 */
#include "platform/scene/World.h"

#include "platform/base/Log.h"
#include "platform/scene/Scheduler.h"

namespace {

World* instance = nullptr;

}  // namespace

CreationScope::CreationScope() {
    ++instance->openScopes_;
}

CreationScope::~CreationScope() {
    // Scopes nest, and only the outermost one runs the waiting hooks.
    if (--instance->openScopes_ == 0) instance->RunCreations();
}

World::World() : root_(new GameObject) {
    instance = this;
}

// At shutdown objects go without their hooks, which would only call services back to life.
World::~World() {
    Scheduler::Clear();
    delete root_;
    // Cleared last, as destructors run by the delete above may still call Get.
    instance = nullptr;
}

World& World::Get() {
    if (!instance) throw std::logic_error("the engine is not running");
    return *instance;
}

void World::RunStarts() {
    while (!unstarted_.empty()) {
        // The list left behind reuses the room of the one before, as new components keep coming.
        Components batch = std::exchange(unstarted_, std::move(spareUnstarted_));
        for (const Ref<Component>& component : batch) {
            // A component listed twice starts only once.
            if (!component || !component->live_ || component->started_) continue;
            component->started_ = true;
            fixedStep_.push_back(component);
            frame_.push_back(component);
            lateFrame_.push_back(component);
            Guarded([&] { component->OnStart(); });
        }
        batch.clear();
        spareUnstarted_ = std::move(batch);
    }
}

void World::DestroyDoomed() {
    // Destroy hooks may doom more, so this goes on until both lists are empty.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            Retire(*component);
            std::erase_if(component->Host().components_,
                          [&](const auto& held) { return held.get() == component.Get(); });
        }
        // All hooks run before anything is freed, so that they can still reach their neighbours.
        const std::vector<Ref<GameObject>> doomed = std::exchange(doomedObjects_, {});
        for (const Ref<GameObject>& object : doomed) {
            if (!object) continue;
            object->Visit([](GameObject& part) {
                part.doomed_ = true;
                // The size is read again on each turn, because a hook may add components.
                for (size_t i = 0; i < part.components_.size(); ++i) Retire(*part.components_[i]);
            });
        }
        for (const Ref<GameObject>& object : doomed) {
            if (!object) continue;
            object->Detach();
            delete object.Get();
        }
    }
}

void World::DestroyScene() {
    // Destroy has to leave this list unchanged during the loop; the removal happens in
    // DestroyDoomed.
    for (GameObject* object : root_->children_) {
        if (!object->persistent_) object->Destroy();
    }
    DestroyDoomed();
}

void World::RunHook(Components& list, bool Component::* hasHook, void (Component::*hook)()) {
    bool anyLeft = false;
    for (const Ref<Component>& entry : list) {
        Component* component = entry.Get();
        if (component && component->live_) Guarded([&] { (component->*hook)(); });
        // The flag is read after the call, so a live component is called at least once before it
        // is dropped for lacking the hook.
        anyLeft |= !component || !(component->*hasHook);
    }
    if (anyLeft) std::erase_if(list, [&](const Ref<Component>& entry) { return !entry || !(entry.Get()->*hasHook); });
}

void World::Retire(Component& component) {
    // Clearing the flag here limits OnDestroy to one call, and a component that was never created
    // gets none.
    if (!std::exchange(component.created_, false)) return;
    component.Refresh();
    Guarded([&] { component.OnDestroy(); });
}

void World::RunCreations() {
    // A hook may open and close a scope of its own; the swap gives that inner run a separate list.
    Components batch = std::exchange(uncreated_, std::move(spareUncreated_));
    for (const Ref<Component>& component : batch) {
        if (!component) continue;
        component->created_ = true;
        Guarded([&] { component->OnCreate(); });
        component->Refresh();
    }
    batch.clear();
    spareUncreated_ = std::move(batch);
}
