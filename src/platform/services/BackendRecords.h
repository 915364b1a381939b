#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Record.h"

NAMED_ENUM(BackendErrorCode, Unknown = 1, ConnectionError = 2, UnreadableAnswer = 3, InvalidParams = 1000,
           AccountNotFound = 1001, AccountBanned = 1002, AccountAlreadyLinked = 1011,
           LinkedAccountAlreadyClaimed = 1012, NameNotAvailable = 1058, NotAuthenticated = 1074, NotAuthorized = 1089,
           ServiceUnavailable = 1123, LinkedIdentifierAlreadyClaimed = 1184, FunctionTimeLimitExceeded = 1470);

// A request that did not get through, or that the service itself turned down.
struct PlayFabError {
    BackendErrorCode Error = BackendErrorCode::Unknown;
    std::string ErrorMessage;
    // An object of text lists, in the backend's order. A ban maps its reason to the date on which it ends.
    Json ErrorDetails;
    RECORD(PlayFabError, Error, ErrorMessage, ErrorDetails)

    // The message with all details, for the log.
    std::string Report() const;
};

// What every request is answered with: an error, or else the operation's `Result` record.
struct BackendAnswer {
    std::optional<PlayFabError> Error;
    Json Result;
    RECORD(BackendAnswer, Error, Result)
};

// Names a title player account.
struct EntityKey {
    std::string Id;
    std::string Type = "title_player_account";
    RECORD(EntityKey, Id, Type)
};

struct PlayerProfile {
    std::optional<std::string> DisplayName;
    RECORD(PlayerProfile, DisplayName)
};

// A sign-in that leads to an account. The label may be shown and is never the credential.
struct LinkedIdentity {
    std::string Label;
    RECORD(LinkedIdentity, Label)
};

// What taking an item gives: other items by id, and amounts by currency code.
struct ItemContainer {
    std::vector<std::string> ItemContents;
    std::map<std::string, int> VirtualCurrencyContents;
    RECORD(ItemContainer, ItemContents, VirtualCurrencyContents)
};

struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string DisplayName;
    ItemContainer Container;
    RECORD(CatalogItem, ItemId, ItemClass, DisplayName, Container)
};

// Prices are by currency code.
struct StoreItem {
    std::string ItemId;
    std::map<std::string, int> VirtualCurrencyPrices;
    std::map<std::string, int> RealCurrencyPrices;
    RECORD(StoreItem, ItemId, VirtualCurrencyPrices, RealCurrencyPrices)
};

struct TitleNewsItem {
    std::string NewsId;
    std::string Title;
    std::string Body;
    DateTime Timestamp;
    RECORD(TitleNewsItem, NewsId, Title, Body, Timestamp)
};
