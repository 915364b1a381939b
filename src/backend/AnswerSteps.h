#pragma once

#include <array>
#include <functional>
#include <optional>
#include <tuple>

#include "platform/services/ItemInstance.h"
#include "records/CloudFunction.h"
#include "records/Inventory.h"

// What a cloud function does with its answer, as a list of steps. All steps parse their keys before the first one
// acts, so an answer with an unreadable value changes nothing.
namespace answer {

using Action = std::function<void()>;
using Step = std::function<Action(const ReturnObject&)>;

// The value under a key; none when the key is absent or null. A value that is no JSON counts as a bare text.
std::optional<Json> Find(const ReturnObject& envelope, std::string_view key);

// A value of "null" counts as absent, unless `T` is itself an optional.
template <class T>
std::optional<T> Parse(const ReturnObject& envelope, std::string_view key) {
    const std::optional<Json> value = Find(envelope, key);
    if (!value || (value->IsNull() && !record_detail::Optional<T>)) return std::nullopt;
    return std::optional<T>(std::in_place, FromJson<T>(*value));
}

// Reads "[d.]hh:mm:ss"; null is a zero span.
template <>
std::optional<TimeSpan> Parse<TimeSpan>(const ReturnObject& envelope, std::string_view key);

// Always calls the handler, with one optional for each key.
template <class... T>
Step Read(std::array<std::string_view, sizeof...(T)> keys, auto handler) {
    return [=](const ReturnObject& envelope) -> Action {
        size_t next = 0;
        std::tuple<std::optional<T>...> values{Parse<T>(envelope, keys.at(next++))...};
        return [handler, values = std::move(values)]() mutable { std::apply(handler, std::move(values)); };
    };
}

// Calls the handler only when the key has a value.
template <class T>
Step Use(std::string_view key, auto handler) {
    return Read<T>({key}, [handler](std::optional<T> value) {
        if (value) handler(std::move(*value));
    });
}

// The target is a field of the player state.
template <class T>
Step Store(std::string_view key, T& target) {
    return Use<T>(key, [&target](T value) { target = std::move(value); });
}

Step StoreBalance(std::string_view key, ECurrency currency);
// A value that is no whole number leaves the balance as it is, and the answer still counts.
Step StoreBalanceIfWhole(std::string_view key, ECurrency currency);
Step Then(Action action);

// An inventory item that the backend may send as "null".
using SentItem = std::optional<ItemInstance>;
// Puts the item into the inventory. False, with a log line in the handler's name, for one that was sent as "null".
bool StoreSentItem(const std::optional<SentItem>& item, std::string_view handlerName);

}  // namespace answer
