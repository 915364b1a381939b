#pragma once

#include <map>
#include <string>

// The attribution and analytics service.
class Analytics {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~Analytics() = default;

    // Later events are attributed to this player.
    virtual void Start(const std::string& customerUserId) = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
};
