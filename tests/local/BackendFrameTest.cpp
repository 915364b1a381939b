/*
 * Checks the frame that carries requests to the local backend: undoing a failed call, dispatch by
 * function name, title tables, storage per title, and what happens when the file is locked,
 * damaged or replaced. Each test signs in through the fixture, acts through a TestClient, and then
 * looks at answers, stored values or the file itself. Failures come in two kinds: a server code
 * inside a function's reply, and an Error on the answer as a whole, which `ErrorOf` unwraps. The
 * tests that add functions, listeners or tables to `functions` do so before their first sign-in.
 */
#include <filesystem>

#include <SQLiteCpp/Database.h>

#include "local/backend/Accounts.h"
#include "local/backend/Call.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/system/Files.h"
#include "records/Tokens.h"
#include "support/LocalBackendTest.h"

using namespace local;
using testing::ElementsAre;

namespace {

// No feature adds this function, so the tests can.
constexpr EServerFunction kSpare = EServerFunction::RefreshArenaInfo;

class BackendFrame : public LocalBackendTest {
protected:
    // Throws when the answer holds no error, so a request that succeeds against expectation fails
    // the test here.
    static BackendErrorCode ErrorOf(const BackendAnswer& answer) { return answer.Error.value().Error; }
};

TEST_F(BackendFrame, ARefusalOrAFaultUndoesTheWholeRequestWithItsListeners) {
    // Pays 1 EX for each ticket used, so any EX left after a refusal would be a listener's change
    // that outlived its request.
    functions.On<TicketUsed>([](Call& call, const TicketUsed&) { call.player.Earn(ECurrency::EX, 1); });
    functions.Add(kSpare, [](Call& call) {
        // The ticket goes before the price is read, so even a request with an unreadable price has
        // a change to undo.
        call.UseTicket();
        call.Answer("Left", call.player.Spend(ECurrency::SA, call.Param<int>("Price")));
        if (call.Param("Crash", false)) call.player.Grant("no such item");
    });
    TestClient& client = SignIn();
    client.SetBalance(ECurrency::SA, 10);

    // The balance is 10: a price of 11 is one too many, 5'000'000'000 does not fit an int, and the
    // empty request lacks the price. The last row can pay its 1 sapphire and fails at the unknown
    // item, so its fault comes after both the ticket and the payment.
    const std::pair<Json::Object, int> refused[] = {
        {{{"Price", 11}}, kNotEnoughSapphires.number},
        {{{"Price", -1}}, kBadCount.number},
        {{{"Price", "ten"}}, kBadRequest.number},
        {{{"Price", 5'000'000'000}}, kBadRequest.number},
        {{}, kBadRequest.number},
        {{{"Price", 1}, {"Crash", "True"}}, kServerFault.number},
    };
    for (const auto& [parameters, code] : refused) {
        const Reply reply = client.Call(kSpare, parameters);
        EXPECT_EQ(reply.code, code) << Json(parameters).Dump();
        EXPECT_TRUE(reply.values.empty());
    }
    // The five refusals are not logged as faults; the one entry is the crash.
    EXPECT_EQ(Log::Faults().size(), 1);
    Log::Reset();
    EXPECT_EQ(client.Uses(TicketItemId()), 5);
    EXPECT_EQ(client.Balance(ECurrency::EX), 0);

    // A number sent as text is read as a number, and 10 - 10 leaves 0.
    EXPECT_EQ(client.Call(kSpare, {{"Price", "10"}}).Get<int>("Left"), 0);
    TestClient& second = SignIn();
    // Of seven calls one succeeded, so a new sign-in finds 5 - 1 = 4 uses and a single payment by
    // the listener.
    EXPECT_EQ(second.Uses(TicketItemId()), 4);
    EXPECT_EQ(second.Balance(ECurrency::EX), 1);
}

TEST_F(BackendFrame, AFunctionThatNobodyAddedIsRefused) {
    EXPECT_EQ(SignIn().Call(kSpare).code, kUnknownFunction.number);
}

// Every function that the client can send has a side here; an empty request is refused as a bad one, not as a
// fault of the backend.
TEST_F(BackendFrame, EveryFunctionOfTheClientIsServed) {
    TestClient& client = SignIn();
    auto members = EnumMembers<EServerFunction>();
    // Deleting the account goes last.
    std::ranges::stable_partition(members, [](const EnumMember& member) { return member.name != "DeleteAccount"; });
    // Once the account is gone a call fails as an operation and brings no server code to compare,
    // hence the order.
    for (const EnumMember& member : members) {
        const auto function = EServerFunction(member.value);
        if (function == kSpare) continue;
        const Reply reply = client.Call(function);
        EXPECT_NE(reply.code, kUnknownFunction.number) << member.name;
        EXPECT_NE(reply.code, kServerFault.number) << member.name;
    }
    EXPECT_THAT(Log::Faults(), testing::IsEmpty());
}

// The texts that title data points at exist in every language.
TEST_F(BackendFrame, EveryStringOfTitleDataHasAllItsLanguages) {
    const auto tables = SignIn().Get<op::GetTitleData>().Data.value();
    const auto strings = FromJsonText<std::vector<String>>(tables.at("String"));
    const std::pair<const char*, std::vector<const char*>> columns[] = {
        {"Skill", {"TitleID", "StringID"}}, {"ShopInfo", {"Title", "Desc"}},   {"QuestData", {"StringID"}},
        {"QuestIngame", {"Title"}},         {"NFTBonus", {"StringID"}},        {"RouletteData", {"String"}},
        {"ExpeData", {"String"}},           {"ServerErrorCode", {"StringID"}}, {"ErrorCode", {"StringID"}},
    };
    for (const auto& [table, keys] : columns) {
        const Json rows = Json::Parse(tables.at(table));
        for (const Json& row : rows.AsArray()) {
            for (const char* key : keys) {
                if (!row[key].IsNumber()) continue;
                const int id = row[key].AsInt();
                const String* text = FindBy(strings, &String::Index, id);
                // An assertion, because the next line dereferences the row.
                ASSERT_TRUE(text) << table << "." << key << " " << id;
                for (const std::string* language : {&text->EN, &text->ID, &text->HI, &text->CHS, &text->CHT, &text->TH})
                    EXPECT_FALSE(language->empty()) << table << "." << key << " " << id;
            }
        }
    }
}

TEST_F(BackendFrame, EveryCodeHasOneRowAndAText) {
    const auto tables = SignIn().Get<op::GetTitleData>().Data.value();
    const auto strings = FromJsonText<std::vector<String>>(tables.at("String"));
    // 0 is taken from the start: it is the code of a successful reply, so no row may define it.
    std::set<int> seen{0};
    for (const auto& row : FromJsonText<std::vector<ServerErrorCode>>(tables.at("ServerErrorCode"))) {
        EXPECT_TRUE(seen.insert(row.Code).second) << row.Code << " is defined twice";
        EXPECT_TRUE(FindBy(strings, &String::Index, int(row.StringID))) << row.Code;
    }
    // An empty table would pass the loop above; a code known to be in use shows that rows were
    // read.
    EXPECT_TRUE(seen.contains(kNoTicket.number));
    for (const auto& row : FromJsonText<std::vector<ErrorCode>>(tables.at("ErrorCode"))) {
        EXPECT_TRUE(FindBy(strings, &String::Index, int(row.StringID))) << row.Code;
    }
}

TEST_F(BackendFrame, EverythingInTheCatalogCanBeGranted) {
    SignIn().Edit([](Context& title, Player& player) {
        for (const Catalog& row : title.tables.Rows<Catalog>()) {
            player.Grant(row.ItemId);
            player.GrantContents(row.Container);
            // A grant may land on another item's stack: a row with `StacksOn` set is looked for
            // under that id, any other under its own.
            EXPECT_TRUE(player.Item(row.StacksOn.empty() ? row.ItemId : row.StacksOn)) << row.ItemId;
        }
    });
}

TEST_F(BackendFrame, ComputedTablesFollowTheDateUnlessOverridden) {
    functions.AddComputedTable<TokenInfo>([](std::vector<TokenInfo> rows, DateTime now) {
        rows.at(0).Tax = now.Day();
        return rows;
    });
    const auto read = [](TestClient& client) {
        // The second name is a path and no table, so one table must come back for two names.
        const auto tables = client.Get(op::GetTitleData{{"TokenInfo", "../settings"}}).Data.value();
        EXPECT_EQ(tables.size(), 1);
        return FromJsonText<std::vector<TokenInfo>>(tables.at("TokenInfo")).at(0).Tax;
    };
    TestClient& client = SignIn();
    // The test clock starts on the 5th; two days later the same client must read 7, so the
    // function runs again for a later request.
    EXPECT_EQ(read(client), 5);
    Time::SkipDate(TimeSpan::FromDays(2));
    EXPECT_EQ(read(client), 7);
    // 42 is no day of a month, so the value can come only from the table set here. A new sign-in
    // is needed to see it, as a backend reads a table once.
    SetTable<TokenInfo>({{100, 42}});
    EXPECT_EQ(read(SignIn()), 42);
}

TEST_F(BackendFrame, AFeaturesRowsKeepTheirTypesAndGoWithTheAccount) {
    functions.AddTables(R"(CREATE TABLE IF NOT EXISTS notes (
        player TEXT REFERENCES accounts ON DELETE CASCADE, at INTEGER, share REAL, list TEXT))");
    TestClient& leaver = SignIn();
    for (TestClient* client : {&leaver, &SignIn("stayer")}) {
        client->Edit([](Context& title, Player& player) {
            title.db.Execute("INSERT INTO notes VALUES (?, ?, ?, ?)", player.Id(), title.now, 0.5, std::vector{1, 2});
        });
    }
    leaver.Edit([&](Context& title, Player& player) {
        Accounts(title).Delete(player.Id());
        // One row is left of two: the leaver's went by the cascade, and the stayer's comes back
        // with the types it was stored with.
        EXPECT_THAT(title.db.All<DateTime>("SELECT at FROM notes"), ElementsAre(start));
        EXPECT_EQ(title.db.First<double>("SELECT share FROM notes"), 0.5);
        EXPECT_EQ(title.db.First<std::vector<int>>("SELECT list FROM notes"), (std::vector{1, 2}));
        EXPECT_EQ(player.Balance(ECurrency::OR), 0);
    });
    // The session outlives the account, so the error is about the account and not about the
    // sign-in.
    EXPECT_EQ(ErrorOf(leaver.Send(op::GetTime())), BackendErrorCode::AccountNotFound);
    EXPECT_NE(SignIn().playerId, leaver.playerId);
}

TEST_F(BackendFrame, EachTitleHasItsOwnPlayersAndSessions) {
    TestClient& client = SignIn();
    const std::string firstId = client.playerId;
    client.backend.SelectTitle("OTHER");
    // The session was opened in the first title and means nothing in this one.
    EXPECT_EQ(ErrorOf(client.Send(op::GetTime())), BackendErrorCode::NotAuthenticated);
    client.SignIn("first player");
    EXPECT_NE(client.playerId, firstId);

    // A title name that would lead out of the folder is refused at the sign-in, not when it is
    // selected.
    client.backend.SelectTitle("../escape");
    EXPECT_EQ(client.SignIn("first player"), BackendErrorCode::InvalidParams);
}

TEST_F(BackendFrame, ALockedFileFailsTheRequestAndWorksOnceFreed) {
    TestClient& client = SignIn();
    SQLite::Database other(client.backend.FilePath(), SQLite::OPEN_READWRITE);
    // The second connection holds the lock until its ROLLBACK, so the backend's request cannot get
    // at the file in between.
    other.exec("BEGIN EXCLUSIVE");
    EXPECT_EQ(ErrorOf(client.Send(op::GetUserInventory())), BackendErrorCode::ServiceUnavailable);
    other.exec("ROLLBACK");
    EXPECT_EQ(client.Uses(TicketItemId()), 5);
}

TEST_F(BackendFrame, AnUnusableFileIsLeftAsItIs) {
    TestClient& client = SignIn();
    const std::string path = client.backend.FilePath();
    client.backend.SelectTitle("OTHER");
    const std::string sound = Files::Read(path).value();

    // The first two are no database at all; the third keeps a sound beginning but has lost its
    // later pages.
    for (const std::string& damaged : {std::string(5000, 'x'), std::string("x"), sound.substr(0, sound.size() / 2)}) {
        Files::WritePrivate(path, damaged);
        EXPECT_EQ(NewClient().SignIn("first player"), BackendErrorCode::ServiceUnavailable) << damaged.size();
        // Compared inside EXPECT_TRUE, so a mismatch does not print the whole binary file.
        EXPECT_TRUE(Files::Read(path) == damaged) << damaged.size();
    }
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_EQ(NewClient().SignIn("first player"), BackendErrorCode::ServiceUnavailable);
}

TEST_F(BackendFrame, OrderedFailuresHitOneRequestEachInTurnAndChangeNothing) {
    using enum InjectedFailure::Kind;
    TestClient& client = SignIn();
    // Failures queue up by function or operation name: four wait for NickNameCreate and one for
    // GetTime, and a LoginCheck sent in between uses up none.
    for (const InjectedFailure failure : {InjectedFailure{Code, 7}, {Code, 1470}, {Transport}, {Garbage}}) {
        client.backend.FailNext("NickNameCreate", failure);
    }
    client.backend.FailNext("GetTime", {Code, 1002});
    const op::ExecuteFunction request{.FunctionName = "NickNameCreate",
                                      .FunctionParameter = Json().Set("NickName", "Lost")};

    EXPECT_EQ(client.Call(EServerFunction::LoginCheck).code, 0);
    // An injected code can surface in either place: 7 arrives as the function's ErrorCode, while
    // 1470 and 1002 arrive as errors of the operation.
    EXPECT_EQ(client.Get(request).FunctionResult["ErrorCode"], Json(7));
    EXPECT_EQ(ErrorOf(client.Send(request)), BackendErrorCode::FunctionTimeLimitExceeded);
    EXPECT_EQ(ErrorOf(client.Send(request)), BackendErrorCode::ConnectionError);
    // The garbage answer cannot be parsed, so the client throws instead of returning an error. The
    // next call finds the queue empty and succeeds.
    EXPECT_THROW(client.Send(request), JsonError);
    EXPECT_EQ(client.Call(EServerFunction::NickNameCreate, {{"NickName", "Kept"}}).code, 0);
    EXPECT_EQ(ErrorOf(client.Send(op::GetTime())), BackendErrorCode::AccountBanned);
}

}  // namespace
