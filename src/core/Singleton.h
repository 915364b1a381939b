#pragma once

#include <string>
#include <typeinfo>

#include "platform/scene/GameObject.h"

std::string TypeName(const std::type_info& type);

// The base of the long-lived services. The first access finds the object named after the type or creates one, and
// that object survives every scene change.
template <class T>
class Singleton : public Component {
public:
    static T& Ins() {
        static Ref<T> instance;
        if (!instance) {
            const std::string name = TypeName(typeid(T));
            GameObject* object = GameObject::Find(name);
            if (!object) object = &GameObject::Create(name);
            T* existing = object->Get<T>();
            instance = existing ? existing : &object->Add<T>();
        }
        return *instance;
    }

protected:
    Singleton() { Host().KeepAcrossScenes(); }
};
