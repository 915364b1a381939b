#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Ref.h"

// A handle to end a subscription early. Dropping the handle changes nothing.
class Subscription {
public:
    void Dispose();

private:
    friend class SubjectBase;
    struct Entry {
        Ref<Object> owner;
        std::function<void(const void*)> handler;
        bool once = false;
    };
    std::weak_ptr<Entry> entry_;
};

class SubjectBase {
public:
    SubjectBase();
    SubjectBase(SubjectBase&&) noexcept;
    SubjectBase& operator=(SubjectBase&&) noexcept;
    ~SubjectBase();

protected:
    Subscription Add(Object* owner, std::function<void(const void*)> handler, bool once);
    void Deliver(const void* value) const;

private:
    std::vector<std::shared_ptr<Subscription::Entry>> entries_;
};

// The payload of a subject that only says that something happened.
struct Unit {};

// Hands each published value to its subscribers, in the order in which they subscribed. A subscription ends with its
// owner; its handler is anything that `Bind` takes. Handlers may subscribe, dispose and publish; one added during a
// publish hears the next. Assigning `{}` drops all subscribers.
template <class T = Unit>
class Subject : SubjectBase {
public:
    template <class Owner, class Handler>
    Subscription Subscribe(Owner* owner, Handler handler) {
        return Add(owner, Erase(Bind(owner, std::move(handler))), false);
    }

    // Hears the next value only.
    template <class Owner, class Handler>
    Subscription SubscribeOnce(Owner* owner, Handler handler) {
        return Add(owner, Erase(Bind(owner, std::move(handler))), true);
    }

    void Publish(const T& value = T()) const { Deliver(&value); }

private:
    static auto Erase(auto call) {
        return [call = std::move(call)](const void* value) mutable { call(*static_cast<const T*>(value)); };
    }
};
