/*
 * Keeps shared entries of owner, handler and once flag, and calls them in the order they were
 * added. An entry whose owner is null or gone counts as ended: delivery skips it, and the next
 * `Add` removes it from the list.
 */
#include "platform/base/Subject.h"

#include "platform/base/Log.h"

void Subscription::Dispose() {
    if (const auto entry = entry_.lock()) entry->owner = nullptr;
}

SubjectBase::SubjectBase() = default;
SubjectBase::SubjectBase(SubjectBase&&) noexcept = default;
SubjectBase& SubjectBase::operator=(SubjectBase&&) noexcept = default;
SubjectBase::~SubjectBase() = default;

Subscription SubjectBase::Add(Object* owner, std::function<void(const void*)> handler, bool once) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
    entries_.push_back(std::make_shared<Subscription::Entry>(Subscription::Entry{owner, std::move(handler), once}));
    Subscription subscription;
    subscription.entry_ = entries_.back();
    return subscription;
}

void SubjectBase::Deliver(const void* value) const {
    // A copy, since a handler may change the list or destroy the subject.
    const auto entries = entries_;
    for (const auto& entry : entries) {
        // Tested right before each call, so an entry that an earlier handler disposed in this
        // round is not called.
        if (!entry->owner) continue;
        // Ended before the call, so a handler that publishes again does not hear that value too.
        if (entry->once) entry->owner = nullptr;
        Guarded([&] { entry->handler(value); });
    }
}
