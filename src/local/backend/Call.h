#pragma once

#include <cmath>

#include "local/backend/Events.h"
#include "local/backend/Functions.h"
#include "local/backend/Player.h"
#include "local/backend/ServerCode.h"

namespace local {

// One request of a signed-in player: what a cloud function reads, changes and answers.
class Call : public Context {
public:
    Call(const Context& context, std::string playerId, Json parameters = {});
    Call(const Call&) = delete;

    // Numbers and bools may come as their text, enums by name or number, and records and lists as JSON text.
    // A parameter that is missing or does not fit is refused.
    template <class T>
    T Param(std::string_view name) const {
        const Json& value = parameters_[name];
        Require(!value.IsNull(), kBadRequest);
        try {
            constexpr bool kMayBeJsonText = Record<T> || requires(T list) { list.emplace_back(); };
            const T result = FromJson<T>(kMayBeJsonText && value.IsString() ? Json::Parse(value.AsString()) : value);
            if constexpr (NamedEnum<T>) Require(EnumFromInt<T>(int(result)).has_value(), kBadRequest);
            return result;
        } catch (const JsonError&) {
            Refuse(kBadRequest);
        }
    }

    // For a parameter that may be missing.
    template <class T>
    T Param(std::string_view name, T fallback) const {
        return parameters_[name].IsNull() ? fallback : Param<T>(name);
    }

    template <class T>
    void Answer(const std::string& key, const T& value) {
        answer_.values[key] = ToJsonText(value);
    }

    template <class Event>
    void Emit(const Event& event) {
        functions.Notify(*this, typeid(Event), &event);
    }

    // Takes one ticket or refuses, emits `TicketUsed`, and gives the ticket item as it is afterwards.
    ItemInstance UseTicket();

    // Refills the tickets and emits `DayStarted` unless that has been done today.
    void StartDay();

    const ReturnObject& Envelope() const { return answer_; }

    Player player;

private:
    Json parameters_;
    ReturnObject answer_;
};

// Whether that many seconds have passed on the backend's clock, which counts whole milliseconds.
inline bool HasPassed(const Context& context, DateTime since, double seconds) {
    return context.now - since >= TimeSpan::FromMilliseconds(std::floor(seconds * 1000));
}

}  // namespace local
