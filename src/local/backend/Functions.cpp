/*
 * Keeps the backend's cloud functions by name, its event listeners by type, and the scripts and
 * seeds that set up its database. Run passes a request to its function, which may emit events
 * through the Call; Notify then hands these to the listeners within the same request. Install
 * prepares the database for them.
 */
#include "local/backend/Functions.h"

#include "local/backend/ServerCode.h"

namespace local {

void Functions::Add(EServerFunction name, Function function) {
    // emplace leaves an existing entry alone and reports false, so a repeated name stops with an
    // error.
    if (!functions_.emplace(EnumName(name), std::move(function)).second) {
        throw std::logic_error("the cloud function " + EnumName(name) + " is added twice");
    }
}

void Functions::Run(std::string_view name, Call& call) const {
    const auto found = functions_.find(name);
    Require(found != functions_.end(), kUnknownFunction);
    found->second(call);
}

// The event travels as a bare pointer, so type must be its exact type. An event without listeners
// is no error, and an exception from a listener ends the loop and reaches the emitter.
void Functions::Notify(Call& call, std::type_index type, const void* event) const {
    for (auto [listener, end] = listeners_.equal_range(type); listener != end; ++listener)
        listener->second(call, event);
}

void Functions::Install(Context& context) const {
    context.db.ExecuteScript("CREATE TABLE IF NOT EXISTS seeds (name TEXT PRIMARY KEY)");
    // The scripts run at each Install, hence their IF NOT EXISTS, and before the seeds, which may
    // write to these tables.
    for (const Sql script : scripts_) context.db.ExecuteScript(script);
    for (const auto& [name, seed] : seeds_) {
        // The insert changes a row only when the name is new, so each seed runs once per database.
        // A renamed seed would run again.
        if (context.db.Execute("INSERT OR IGNORE INTO seeds VALUES (?)", name) > 0) seed(context);
    }
}

}  // namespace local
