#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "local/backend/Context.h"
#include "records/CloudFunction.h"

namespace local {

class Call;

// All that the features add to the backend: cloud functions, their SQL tables, computed title data and listeners.
class Functions {
public:
    using Function = std::function<void(Call&)>;
    using Seed = std::function<void(Context&)>;

    void Add(EServerFunction name, Function function);

    // Runs whenever a title is opened, so it says `CREATE TABLE IF NOT EXISTS`. A player's rows go with the account
    // when their column is `REFERENCES accounts ON DELETE CASCADE`.
    void AddTables(Sql script) { scripts_.push_back(script); }

    // Runs once in the life of a title.
    void AddSeed(std::string name, Seed seed) { seeds_.emplace_back(std::move(name), std::move(seed)); }

    // A title table that depends on the date: `compute(shipped rows, now)` gives the rows that everybody sees.
    template <Record T>
    void AddComputedTable(std::function<std::vector<T>(std::vector<T>, DateTime)> compute) {
        computations_[std::string(T::kRecordName)] = [compute](const std::string& shipped, DateTime now) {
            return ToJsonText(compute(FromJsonText<std::vector<T>>(shipped), now));
        };
    }

    // Hears `Call::Emit`, inside the transaction of the emitting request.
    template <class Event>
    void On(std::function<void(Call&, const Event&)> listener) {
        listeners_.emplace(typeid(Event), [listener](Call& call, const void* event) {
            listener(call, *static_cast<const Event*>(event));
        });
    }

    // Refuses a name that nobody has added.
    void Run(std::string_view name, Call& call) const;
    void Notify(Call& call, std::type_index type, const void* event) const;
    // Makes the tables and runs the seeds that the title lacks.
    void Install(Context& context) const;
    const std::map<std::string, TitleData::Computation>& Computations() const { return computations_; }

private:
    std::map<std::string, Function, std::less<>> functions_;
    std::vector<Sql> scripts_;
    std::vector<std::pair<std::string, Seed>> seeds_;
    std::map<std::string, TitleData::Computation> computations_;
    std::multimap<std::type_index, std::function<void(Call&, const void*)>> listeners_;
};

}  // namespace local
