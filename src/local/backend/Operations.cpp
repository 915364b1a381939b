/*
 * Carries out the backend's operations: JSON comes in, is read into a typed request, and the typed
 * result goes back as JSON. SignIn handles the login operations and gives nothing for others, upon
 * which LocalBackend::Perform calls Serve for the player of its session. Serve admits the player,
 * starts the day and picks the Handle overload for the operation from a table. Handlers work
 * through the shared Call, inside the transaction that the caller has opened. They refuse by
 * throwing, which undoes whatever the request has written so far.
 */
#include "local/backend/Operations.h"

#include "local/backend/Accounts.h"
#include "local/backend/Call.h"
#include "local/backend/Ledger.h"
#include "platform/base/Lists.h"
#include "platform/base/Math.h"
#include "records/News.h"
#include "records/Shop.h"

namespace local {
namespace {

// Every other key of the user data belongs to the backend.
constexpr std::string_view kClientDataKeys[] = {"LogUseData", "LoginSession"};
// Counted in bytes, not characters; a value of exactly this size still passes.
constexpr size_t kLongestClientData = 10'000;

// A row of the title's news table. The body is a record here, but GetTitleNews sends it as JSON
// text inside the answer.
struct News {
    std::string NewsId;
    std::string Title;
    PNewsBodyData Body;
    DateTime Timestamp;
    RECORD(News, NewsId, Title, Body, Timestamp)
};

// LocalBackend::Answer catches JsonError only while it parses the text and reads the function's
// name, so a request of the wrong shape is turned into a refusal here.
template <class Request>
Request Read(const Json& request) {
    try {
        return FromJson<Request>(request);
    } catch (const JsonError&) {
        Reject(BackendErrorCode::InvalidParams, "The request is malformed.");
    }
}

// The member pointer names the field that holds the credential, which lets one function serve
// requests that differ only in that field.
template <class Request>
op::LoginResult SignInWith(const Context& context, const Json& json, IdentityKind kind, std::string Request::* key) {
    const auto request = Read<Request>(json);
    const Account account = Accounts(context).SignIn(kind, request.*key, request.CreateAccount);
    op::LoginResult result{account.id, {account.entity}};
    // The profile, and with it the display name, is filled in only on request.
    if (request.InfoRequestParameters.GetPlayerProfile) result.Profile = PlayerProfile{account.displayName};
    return result;
}

// An empty id stands for the caller. Callers must compare ids of the same kind: account requests
// pass the account id, ExecuteFunction the entity id.
void RequireOwn(const std::string& askedFor, const std::string& own) {
    if (!askedFor.empty() && askedFor != own) Reject(BackendErrorCode::NotAuthorized, "That is another player's data.");
}

op::Done Handle(Call& call, const Account& account, const op::LinkCustomID& request) {
    Accounts(call).Link(account.id, IdentityKind::Custom, request.CustomId, request.ForceLink);
    return {};
}

op::Done Handle(Call& call, const Account& account, const op::LinkFacebookAccount& request) {
    Accounts(call).Link(account.id, IdentityKind::Facebook, request.AccessToken, request.ForceLink);
    return {};
}

op::GetAccountInfo::Result Handle(Call& call, const Account& account, const op::GetAccountInfo& request) {
    RequireOwn(request.PlayFabId, account.id);
    const auto identity = [&](IdentityKind kind) {
        return Accounts(call).HasIdentity(account.id, kind) ? std::optional(LinkedIdentity{"Local account"})
                                                            : std::nullopt;
    };
    // The order has to follow the fields of the result. All three identities have the same type,
    // so a swapped pair would still compile.
    return {{account.entity},
            identity(IdentityKind::Facebook),
            identity(IdentityKind::Custom),
            identity(IdentityKind::Google)};
}

// The display name is the wallet link, so it is either a wallet that may be linked or the player's own title id. A
// wallet is linked only while none is, and only when the wallet app approved it for this player; the linked wallet
// goes only for a wallet change ticket. The same name again changes nothing, as a retry after a lost answer.
op::Done Handle(Call& call, const Account& account, const op::UpdateUserTitleDisplayName& request) {
    const std::string& name = request.DisplayName;
    // Returning before the other checks keeps a repeated request from costing a second ticket or
    // needing an approval that is already used up.
    if (account.displayName == name) return {};
    Accounts accounts(call);
    const bool isLinked = call.player.Wallet().has_value();
    if (name == account.entity) {
        // The ticket is taken only if a wallet is linked; without one, going back to the title id
        // is free.
        if (isLinked && !accounts.PayWalletChange(account.id)) {
            Reject(BackendErrorCode::InvalidParams, "Changing the linked wallet takes a Wallet Change Ticket.");
        }
    } else {
        Ledger ledger(call);
        if (!IsWalletId(name) || ledger.BanOf(name))
            Reject(BackendErrorCode::InvalidParams, "This wallet cannot be linked.");
        if (accounts.IsNameTaken(account.id, name)) {
            Reject(BackendErrorCode::NameNotAvailable, "Another account has this name.");
        }
        // Changing from 0.0.4711 to 0.0.5000 thus takes two requests: first the player's own title
        // id, which costs the ticket, then the new wallet, which needs its approval.
        if (isLinked) Reject(BackendErrorCode::InvalidParams, "Another wallet is linked to this account.");
        // This comes last because it deletes the approval, while the checks above only read.
        if (!ledger.UseApproval(name, account.id)) {
            Reject(BackendErrorCode::InvalidParams, "The wallet app has not approved this wallet for this account.");
        }
    }
    accounts.SetDisplayName(account.id, name);
    return {};
}

op::NamedValues Handle(Call& call, const Account&, const op::GetTitleData& request) {
    std::map<std::string, std::string> values;
    for (const std::string& name : call.tables.Names()) {
        // No keys means the whole title data. Asked-for names that the title lacks are left out of
        // the answer and are no error.
        if (!request.Keys.empty() && !Has(request.Keys, name)) continue;
        if (const auto& text = call.tables.Text(name)) values[name] = *text;
    }
    return {values};
}

op::NamedValues Handle(Call& call, const Account& account, const op::GetUserData& request) {
    RequireOwn(request.PlayFabId, account.id);
    std::map<std::string, std::string> values;
    // As with title data, an empty list asks for everything, and a key without a value is missing
    // from the answer.
    for (const std::string& key : request.Keys.empty() ? call.player.DataKeys() : request.Keys) {
        if (const auto text = call.player.DataText(key)) values[key] = *text;
    }
    return {values};
}

op::Done Handle(Call& call, const Account&, const op::UpdateUserData& request) {
    for (const auto& [key, text] : request.Data) {
        // Keys are checked and written one by one, so a bad key may follow some that are already
        // stored. The refusal rolls those back, and the update takes effect as a whole or not at
        // all.
        if (!Has(kClientDataKeys, key)) Reject(BackendErrorCode::NotAuthorized, "That key belongs to the backend.");
        if (text.size() > kLongestClientData) Reject(BackendErrorCode::InvalidParams, "The value is too long.");
        call.player.SetDataText(key, text);
    }
    return {};
}

op::GetCatalogItems::Result Handle(Call& call, const Account&, const op::GetCatalogItems&) {
    const std::vector<Catalog>& rows = call.tables.Rows<Catalog>();
    return {{rows.begin(), rows.end()}};
}

op::GetUserInventory::Result Handle(Call& call, const Account&, const op::GetUserInventory&) {
    return {call.player.Items(), call.player.Balances()};
}

// The one store lists the shop's rows that deliver a catalog item. Real money is counted in cents.
op::GetStoreItems::Result Handle(Call& call, const Account&, const op::GetStoreItems&) {
    std::vector<StoreItem> store;
    for (const ShopInfo& row : call.tables.Rows<ShopInfo>()) {
        // A shop row whose product is not in the catalog is skipped. Two rows for the same product
        // give two store items.
        if (!FindBy(call.tables.Rows<Catalog>(), &Catalog::ItemId, row.ProductID)) continue;
        StoreItem& item = store.emplace_back(StoreItem{row.ProductID});
        if (row.MoneyType == EMoneyType::SA) {
            item.VirtualCurrencyPrices[EnumName(row.MoneyType)] = SaturateToInt(row.Cost);
        } else {
            // A cost of 19.99 becomes 1999. Times 100 it can come out slightly below 1999 in
            // binary floating point, and the rounding keeps that from losing a cent.
            item.RealCurrencyPrices[EnumName(row.MoneyType)] = SaturateToInt(std::round(row.Cost * 100));
        }
    }
    return {store};
}

op::GetTitleNews::Result Handle(Call& call, const Account&, const op::GetTitleNews&) {
    std::vector<TitleNewsItem> news;
    for (const News& row : call.tables.Rows<News>()) {
        news.push_back({row.NewsId, row.Title, ToJsonText(row.Body), row.Timestamp});
    }
    // Newest first; the order of items with the same timestamp is not fixed.
    std::ranges::sort(news, std::greater(), &TitleNewsItem::Timestamp);
    return {news};
}

op::GetTime::Result Handle(Call& call, const Account&, const op::GetTime&) {
    // This is the time at which the request's transaction began, the same that everything else in
    // the request sees.
    return {call.now};
}

op::ExecuteFunction::Result Handle(Call& call, const Account& account, const op::ExecuteFunction& request) {
    RequireOwn(request.Entity.Id, account.entity);
    // The function has to run before the envelope is read from the call. If it throws a Refusal,
    // the lines below are skipped and LocalBackend::Answer builds a result of the same type around
    // the refusal's code.
    call.functions.Run(request.FunctionName, call);
    return {.FunctionName = request.FunctionName, .FunctionResult = ToJson(call.Envelope())};
}

using Handler = Json (*)(Call&, const Account&, const Json&);

// Makes one entry per request type: its record name, and a lambda that reads the JSON as that
// type, which selects the Handle overload. The lambdas capture nothing and so convert to plain
// function pointers. A new operation needs a Handle overload and a place in the list in Serve.
template <class... Requests>
std::map<std::string_view, Handler> HandlersOf() {
    return {{Requests::kRecordName, [](Call& call, const Account& account, const Json& request) {
                 return ToJson(Handle(call, account, Read<Requests>(request)));
             }}...};
}

}  // namespace

// An empty result means that the operation is no login, not that the login failed; failures are
// thrown.
std::optional<op::LoginResult> SignIn(const Context& context, std::string_view operation, const Json& request) {
    if (operation == op::LoginWithCustomID::kRecordName) {
        return SignInWith(context, request, IdentityKind::Custom, &op::LoginWithCustomID::CustomId);
    }
    if (operation == op::LoginWithGoogleAccount::kRecordName) {
        return SignInWith(context, request, IdentityKind::Google, &op::LoginWithGoogleAccount::ServerAuthCode);
    }
    if (operation == op::LoginWithApple::kRecordName) {
        return SignInWith(context, request, IdentityKind::Apple, &op::LoginWithApple::IdentityToken);
    }
    if (operation == op::LoginWithFacebook::kRecordName) {
        return SignInWith(context, request, IdentityKind::Facebook, &op::LoginWithFacebook::AccessToken);
    }
    return std::nullopt;
}

// The caller must have checked that the player is signed in, as the id is taken from the session
// and not from the request.
Json Serve(const Context& context, const std::string& playerId, std::string_view operation, const Json& request) {
    static const auto kHandlers =
        HandlersOf<op::LinkCustomID, op::LinkFacebookAccount, op::GetAccountInfo, op::UpdateUserTitleDisplayName,
                   op::GetTitleData, op::GetUserData, op::UpdateUserData, op::GetCatalogItems, op::GetUserInventory,
                   op::GetStoreItems, op::GetTitleNews, op::GetTime, op::ExecuteFunction>();
    const auto handler = kHandlers.find(operation);
    // An unknown operation is refused before the player is admitted or the day started.
    if (handler == kHandlers.end()) Reject(BackendErrorCode::InvalidParams, "There is no such operation.");

    const Account account = Accounts(context).Admit(playerId);
    Call call(context, playerId, request["FunctionParameter"]);
    // Runs ahead of every operation, plain reads such as GetUserInventory included, so handlers
    // find the player's day already started.
    call.StartDay();
    return handler->second(call, account, request);
}

}  // namespace local
