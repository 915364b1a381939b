#pragma once

#include "platform/services/BackendRecords.h"
#include "platform/services/ItemInstance.h"

// The requests of `Backend::Send`. A record's name is its operation's name, and its `Result` is what success answers.
// All but the sign-ins need a session.
namespace op {

struct Done {
    RECORD(Done)
};

struct LoginResult {
    std::string PlayFabId;
    EntityKey Entity;
    std::optional<PlayerProfile> Profile;
    RECORD(LoginResult, PlayFabId, Entity, Profile)
};

struct InfoRequest {
    bool GetPlayerProfile = true;
    RECORD(InfoRequest, GetPlayerProfile)
};

struct Login {
    using Result = LoginResult;
    // A credential that the title does not know yet gets a new player.
    bool CreateAccount = true;
    // The selected title when absent.
    std::optional<std::string> TitleId;
    InfoRequest InfoRequestParameters;
};

struct LoginWithCustomID : Login {
    std::string CustomId;
    RECORD(LoginWithCustomID, CustomId, CreateAccount, TitleId, InfoRequestParameters)
};

struct LoginWithGoogleAccount : Login {
    std::string ServerAuthCode;
    RECORD(LoginWithGoogleAccount, ServerAuthCode, CreateAccount, TitleId, InfoRequestParameters)
};

struct LoginWithApple : Login {
    std::string IdentityToken;
    RECORD(LoginWithApple, IdentityToken, CreateAccount, TitleId, InfoRequestParameters)
};

struct LoginWithFacebook : Login {
    std::string AccessToken;
    RECORD(LoginWithFacebook, AccessToken, CreateAccount, TitleId, InfoRequestParameters)
};

// Unless forced, fails with `LinkedIdentifierAlreadyClaimed` when another player holds the id.
struct LinkCustomID {
    using Result = Done;
    std::string CustomId;
    bool ForceLink = false;
    RECORD(LinkCustomID, CustomId, ForceLink)
};

// Unless forced, fails with `LinkedAccountAlreadyClaimed` when another player holds the account.
struct LinkFacebookAccount {
    using Result = Done;
    std::string AccessToken;
    bool ForceLink = false;
    RECORD(LinkFacebookAccount, AccessToken, ForceLink)
};

struct GetAccountInfo {
    struct Result {
        EntityKey TitlePlayerAccount;
        std::optional<LinkedIdentity> FacebookInfo, CustomIdInfo, GoogleInfo;
        RECORD(Result, TitlePlayerAccount, FacebookInfo, CustomIdInfo, GoogleInfo)
    };
    std::string PlayFabId;
    RECORD(GetAccountInfo, PlayFabId)
};

// Fails with `NameNotAvailable` when another player has the name.
struct UpdateUserTitleDisplayName {
    using Result = Done;
    std::string DisplayName;
    RECORD(UpdateUserTitleDisplayName, DisplayName)
};

// JSON texts by key; a key without a value is left out.
struct NamedValues {
    std::optional<std::map<std::string, std::string>> Data;
    RECORD(NamedValues, Data)
};

// No keys means all of them.
struct GetTitleData {
    using Result = NamedValues;
    std::vector<std::string> Keys;
    RECORD(GetTitleData, Keys)
};

// No keys means all of them.
struct GetUserData {
    using Result = NamedValues;
    std::string PlayFabId;
    std::vector<std::string> Keys;
    RECORD(GetUserData, PlayFabId, Keys)
};

struct UpdateUserData {
    using Result = Done;
    std::map<std::string, std::string> Data;
    RECORD(UpdateUserData, Data)
};

struct GetCatalogItems {
    struct Result {
        std::vector<CatalogItem> Catalog;
        RECORD(Result, Catalog)
    };
    RECORD(GetCatalogItems)
};

struct GetUserInventory {
    struct Result {
        std::vector<ItemInstance> Inventory;
        std::map<std::string, int> VirtualCurrency;
        RECORD(Result, Inventory, VirtualCurrency)
    };
    RECORD(GetUserInventory)
};

struct GetStoreItems {
    struct Result {
        std::vector<StoreItem> Store;
        RECORD(Result, Store)
    };
    std::string CatalogVersion;
    std::string StoreId;
    RECORD(GetStoreItems, CatalogVersion, StoreId)
};

struct GetTitleNews {
    struct Result {
        std::vector<TitleNewsItem> News;
        RECORD(Result, News)
    };
    RECORD(GetTitleNews)
};

struct GetTime {
    struct Result {
        DateTime Time;
        RECORD(Result, Time)
    };
    RECORD(GetTime)
};

// Runs one of the game's cloud functions for the signed-in player.
struct ExecuteFunction {
    struct Result {
        std::string FunctionName;
        int ExecutionTimeMilliseconds = 0;
        // What the function returned, as a JSON value; null when it was too large.
        Json FunctionResult;
        bool FunctionResultTooLarge = false;
        RECORD(Result, FunctionName, ExecutionTimeMilliseconds, FunctionResult, FunctionResultTooLarge)
    };
    EntityKey Entity;
    std::string FunctionName;
    // A JSON object.
    Json FunctionParameter;
    bool GeneratePlayStreamEvent = false;
    RECORD(ExecuteFunction, Entity, FunctionName, FunctionParameter, GeneratePlayStreamEvent)
};

}  // namespace op
