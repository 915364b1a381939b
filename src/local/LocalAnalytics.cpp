/*
 * Appends one JSON object per event to the log, carrying the time, the user set by Start, the
 * event name and its values.
 */
#include "local/LocalAnalytics.h"

#include <fstream>

#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "platform/base/Time.h"

namespace local {

void LocalAnalytics::SendEvent(const std::string& name, const Values& values) {
    const Json line =
        Json::Object{{"time", Time::UtcNow().ToIso()}, {"user", user_}, {"event", name}, {"values", ToJson(values)}};
    // The file is opened anew in append mode for each event, so earlier lines stay; the flush
    // makes a failed write show up in the check here.
    std::ofstream file(path_, std::ios::app);
    if (!(file << line.Dump() << '\n').flush()) Log::Error("The analytics log cannot be written");
}

}  // namespace local
