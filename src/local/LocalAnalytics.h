#pragma once

#include "platform/services/Analytics.h"

namespace local {

// Sends nothing anywhere: each event becomes one line of JSON in "analytics.log" in the given folder.
class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(const std::string& folder) : path_(folder + "/analytics.log") {}

    void Start(const std::string& customerUserId) override { user_ = customerUserId; }
    void SendEvent(const std::string& name, const Values& values) override;

private:
    std::string path_;
    std::string user_;
};

}  // namespace local
