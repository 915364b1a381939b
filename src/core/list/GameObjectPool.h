#pragma once

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

// Reusable copies of one template. Each copy is either free, and inactive, or in use.
class GameObjectPool {
public:
    GameObjectPool(std::string name, Template build, int reserve, GameObject* parent, bool activeWhenPop = true,
                   bool worldPositionStay = false);

    const Template& TemplateObject() const { return build_; }
    int reserved_count() const { return int(freeObjectList.size()); }

    // Makes copies until this many are free.
    void Reserve(int count);
    GameObject& Pop();
    // A copy that is not in use is ignored.
    void Push(GameObject& copy);
    void ForcePushAll();
    bool IsUsing();
    void Destory();

private:
    std::string name_;
    Template build_;
    Ref<GameObject> parent_;
    bool activeWhenPop_;
    bool worldPositionStay_;
    std::vector<Ref<GameObject>> freeObjectList;
    std::vector<Ref<GameObject>> usingObjects;
};
