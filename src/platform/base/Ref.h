#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>
#include <utility>

// Something that can be referred to by a `Ref` and can own subscriptions, timers and routines.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    // From here on every `Ref` to this object tests false.
    void EndLife() { life_->alive = false; }

private:
    friend class RefBase;
    struct Life {
        int holders = 1;
        bool alive = true;
    };
    Life* life_ = new Life;
};

class RefBase {
public:
    explicit operator bool() const { return life_ && life_->alive; }

protected:
    RefBase(Object* object) : object_(object), life_(object ? object->life_ : nullptr) { Hold(); }
    RefBase(const RefBase& other) : object_(other.object_), life_(other.life_) { Hold(); }
    RefBase(RefBase&& other) noexcept : object_(other.object_), life_(std::exchange(other.life_, nullptr)) {}
    RefBase& operator=(const RefBase& other);
    RefBase& operator=(RefBase&& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(life_, other.life_);
        return *this;
    }
    ~RefBase();

    Object* Target() const { return *this ? object_ : nullptr; }
    Object* LiveTarget() const;

private:
    void Hold() {
        if (life_) ++life_->holders;
    }

    Object* object_;
    Object::Life* life_;
};

// A reference that tests false once its object is gone. Following it then throws, which ends the running hook or
// handler with a logged fault.
template <class T>
class Ref : public RefBase {
public:
    Ref() : RefBase(nullptr) {}
    Ref(std::nullptr_t) : Ref() {}
    Ref(T* object) : RefBase(object) {}
    Ref(T& object) : RefBase(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : RefBase(other) {}

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return static_cast<T*>(LiveTarget()); }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return Target() == other.Target(); }
};

namespace ref_detail {

template <class Owner, class Handler, class... Args>
void Call(Owner* owner, Handler& handler, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
            (owner->*handler)(std::forward<Args>(args)...);
        } else {
            (owner->*handler)();
        }
    } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
        handler(std::forward<Args>(args)...);
    } else {
        handler();
    }
}

}  // namespace ref_detail

// A callback that does nothing once its owner is gone. The handler is a callable or a member function of the owner,
// and may leave out all the arguments.
template <class Owner, class Handler>
auto Bind(Owner* owner, Handler handler) {
    return [ref = Ref<Owner>(owner), handler = std::move(handler)]<class... Args>(Args&&... args) mutable {
        if (ref) ref_detail::Call(ref.Get(), handler, std::forward<Args>(args)...);
    };
}
