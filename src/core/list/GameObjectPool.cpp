/*
 * Moves copies of a template between a free list and a list of those in use, and builds a new one
 * only when too few are free. `Pop` takes from the back of the free list, and `Push` accepts only
 * what `Pop` handed out. Entries are references that can become null, so null ones are dropped
 * along the way.
 */
#include "core/list/GameObjectPool.h"

#include "platform/base/Log.h"

GameObjectPool::GameObjectPool(std::string name, Template build, int reserve, GameObject* parent, bool activeWhenPop,
                               bool worldPositionStay)
    : name_(std::move(name)),
      build_(std::move(build)),
      parent_(parent),
      activeWhenPop_(activeWhenPop),
      worldPositionStay_(worldPositionStay) {
    Reserve(reserve);
}

void GameObjectPool::Reserve(int count) {
    while (reserved_count() < count) {
        GameObject& copy = GameObject::Create(name_, [this](GameObject& object) {
            object.SetActive(false);
            build_(object);
        });
        copy.SetParent(parent_.Get(), worldPositionStay_);
        freeObjectList.emplace_back(copy);
    }
}

GameObject& GameObjectPool::Pop() {
    // Only the back entry is checked, as it is the one about to be taken. The null entries must go
    // before `Reserve`, which would count them as free copies.
    if (!freeObjectList.empty() && !freeObjectList.back()) {
        Log::Error("GameObjectPool Pop is null.. reserved is null {0}", name_);
        std::erase(freeObjectList, nullptr);
    }
    Reserve(1);
    GameObject& copy = *usingObjects.emplace_back(freeObjectList.back());
    freeObjectList.pop_back();
    if (activeWhenPop_) copy.SetActive(true);
    return copy;
}

void GameObjectPool::Push(GameObject& copy) {
    if (std::erase(usingObjects, &copy) == 0) return;
    copy.SetActive(false);
    if (parent_ && copy.Parent() != parent_.Get()) copy.SetParent(parent_.Get(), worldPositionStay_);
    freeObjectList.emplace_back(copy);
}

void GameObjectPool::ForcePushAll() {
    while (IsUsing()) Push(*usingObjects.front());
}

bool GameObjectPool::IsUsing() {
    std::erase(usingObjects, nullptr);
    return !usingObjects.empty();
}

void GameObjectPool::Destory() {
    for (auto* list : {&usingObjects, &freeObjectList}) {
        // Each list is emptied before its copies are destroyed, so the loop runs over a list that
        // nobody else can change.
        for (const Ref<GameObject>& copy : std::exchange(*list, {})) {
            if (copy) copy->Destroy();
        }
    }
    build_ = nullptr;
}
