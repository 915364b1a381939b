#pragma once

#include <string>

#include "platform/base/Subject.h"

// The links by which other apps call back into the game.
class DynamicLinks {
public:
    virtual ~DynamicLinks() = default;

    // Carries each link's full address, once. A link that nobody listens for is lost.
    virtual Subject<std::string>& OnLinkReceived() = 0;
};
