/*
 * Collects subscriptions so that `Clear` can dispose them in one go; destroying the group without
 * `Clear` ends none of them.
 */
#pragma once

#include <vector>

#include "platform/base/Subject.h"

// Subscriptions that are ended together.
class SubscriptionGroup {
public:
    void Add(Subscription subscription) { members_.push_back(std::move(subscription)); }
    void Clear() {
        for (Subscription& member : std::exchange(members_, {})) member.Dispose();
    }

private:
    std::vector<Subscription> members_;
};
