/*
 * Turns the text values of a cloud function's answer into typed ones and builds the steps that
 * apply them to the player state. A step called with the answer parses its keys and returns an
 * action; UserManager changes when that action runs. Find supplies the JSON for the Parse
 * template, and a malformed time span throws while parsing, before its own action exists.
 */
#include "backend/AnswerSteps.h"

#include "core/player/UserManager.h"
#include "platform/base/Log.h"

namespace answer {
namespace {

TimeSpan ParseSpan(std::string_view text) {
    // The sign is taken off first and applied to the whole span at the end, because "-00:30:00"
    // has an hour part of zero that could not carry it. "-1.02:30:00" becomes 1 day, 2 hours and
    // 30 minutes, negated.
    const bool negative = text.starts_with('-');
    const std::vector<std::string> parts = Split(text.substr(negative ? 1 : 0), ':');
    if (parts.size() != 3) throw JsonError("expected a time span");
    // The dot is looked for in the first part alone, so the fraction in "00:00:01.5" is not taken
    // for a day separator.
    const size_t dot = parts[0].find('.');
    const bool hasDays = dot != std::string::npos;
    const std::optional<int> days = hasDays ? ParseInt(parts[0].substr(0, dot)) : 0;
    const std::optional<int> hours = ParseInt(parts[0].substr(hasDays ? dot + 1 : 0));
    const std::optional<int> minutes = ParseInt(parts[1]);
    const std::optional<double> seconds = ParseDouble(parts[2]);
    if (!days || !hours || !minutes || !seconds) throw JsonError("expected a time span");

    const TimeSpan span = TimeSpan::FromDays(*days) + TimeSpan::FromHours(*hours) + TimeSpan::FromMinutes(*minutes) +
                          TimeSpan::FromSeconds(*seconds);
    return negative ? TimeSpan() - span : span;
}

}  // namespace

std::optional<Json> Find(const ReturnObject& envelope, std::string_view key) {
    const auto found = envelope.values.find(std::string(key));
    if (found == envelope.values.end() || !found->second) return std::nullopt;
    const std::string& text = *found->second;
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return Json(text);
    }
}

template <>
std::optional<TimeSpan> Parse<TimeSpan>(const ReturnObject& envelope, std::string_view key) {
    // Parsing as a string gives none for both an absent key and a null, so absence is settled here
    // first.
    if (!envelope.values.contains(std::string(key))) return std::nullopt;
    const std::optional<std::string> text = Parse<std::string>(envelope, key);
    return text ? ParseSpan(*text) : TimeSpan();
}

Step StoreBalance(std::string_view key, ECurrency currency) {
    return Use<int>(key, [currency](int balance) { UserManager::Ins().SetVirualCurrencyByType(currency, balance); });
}

Step StoreBalanceIfWhole(std::string_view key, ECurrency currency) {
    return Use<std::string>(
        key, [currency](const std::string& text) { UserManager::Ins().SetVirualCurrencyByType(currency, text); });
}

Step Then(Action action) {
    return [action = std::move(action)](const ReturnObject&) { return action; };
}

// The outer optional tells whether the key was sent, the inner one whether it held an item. An
// absent key counts as success.
bool StoreSentItem(const std::optional<SentItem>& item, std::string_view handlerName) {
    if (!item) return true;
    if (*item) {
        UserManager::Ins().StoreItem(**item);
    } else {
        Log::Error("{0} Error.! itemInstance is null.!", handlerName);
    }
    return item->has_value();
}

}  // namespace answer
