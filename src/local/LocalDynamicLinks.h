#pragma once

#include "platform/scene/Scheduler.h"
#include "platform/services/DynamicLinks.h"

namespace local {

// Carries links from the wallet stand-in and the driver into the game.
class LocalDynamicLinks : public DynamicLinks, public Object {
public:
    Subject<std::string>& OnLinkReceived() override { return received_; }

    // The game gets the link on the next frame.
    void Deliver(const std::string& url) {
        Scheduler::Post(Bind(this, [this, url] { received_.Publish(url); }));
    }

private:
    Subject<std::string> received_;
};

}  // namespace local
