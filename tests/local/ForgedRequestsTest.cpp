// Requests as a modified client could send them: every cloud function that the game calls, and every other operation
// that changes what a player holds, with ids of another player or of nobody, counts that make no sense, reports sent
// again and prices of the sender's choosing. Each must leave every row of the title as it was.

#include <limits>
#include <set>

#include <SQLiteCpp/Database.h>

#include "local/backend/Ledger.h"
#include "local/backend/ServerCode.h"
#include "local/backend/StoreRecord.h"
#include "platform/base/Lists.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "records/Arena.h"
#include "records/InfiniteMode.h"
#include "records/Mail.h"
#include "records/Tokens.h"
#include "support/ArenaFight.h"
#include "support/LocalBackendTest.h"

namespace {

using namespace local;
using enum EServerFunction;
using Parameters = Json::Object;

// The code of a reply without an error. `Send` also returns it for an operation that has no server
// code of its own and brought no error.
constexpr int kAnswered = 0;

// These codes are written out as numbers, while those from ServerCode.h are used through
// `.number`. A row whose number differs from the backend's fails on the code, even when nothing
// was changed.
constexpr int kBadNickname = 100, kNicknameTaken = 101, kBadWalletId = 110, kOtherWalletLinked = 111,
              kWalletNotApproved = 112;
constexpr int kNothingStaked = 211, kNotOnSale = 301, kAlreadySold = 302, kNoOpenRun = 400, kTooFast = 402;
// `kReviveShopId` stands among the codes but is a row of the shop: the one sold through
// BuyItemCurrency to play on in a lost run.
constexpr int kFindsBeyondGrant = 403, kReviveNotPaid = 404, kNoRounds = 406, kNoVideo = 40, kReviveShopId = 23;
constexpr int kBuffFeeChanged = 512, kOpponentGone = 522, kNoBattle = 523, kLogGone = 524, kOutOfTime = 525,
              kImpossibleReport = 526;
constexpr int kNotForSale = 600, kNoPayment = 602, kPaymentUsed = 603, kNoSuchMail = 610, kQuestNotComplete = 700,
              kNoSuchTraining = 900;

// The version and the two tokens must match what the title holds. With others, GameStart and
// GameEnd answer `kOutdatedClient`, as the OutdatedToken rows expect, and the refusal that a row
// is about would not be reached.
constexpr const char* kVersion = "1.0.0";
constexpr const char* kStartToken = "5d1c7e0b9a3f48c2b6e4d08f71a9c3e5";
constexpr const char* kEndToken = "c84f2a6e13d7409bb5e0f96a2d7c1b38";

// Names that nothing has.
constexpr const char* kNobody = "0000000000000000";
// Well formed but unused, so a request with it gets past the reading of its parameters and is
// refused at the look-up.
constexpr const char* kNobodysWallet = "0.0.424242";
// The slime id is also the first of 800 consecutive ids in HundredsOfStrangers, so the ids from
// 99999 to 100798 must all stay unused.
constexpr int kNobodysSerial = 999999, kNobodysSlime = 99999;
// The largest number that still fits an int. It is read without complaint and so tests the range
// checks, whereas 2147483648, one more, already fails when it is read.
constexpr int kHuge = std::numeric_limits<int>::max();

// What the forger knows: its own ids and the other player's, which the game shows or a ledger lists.
struct World {
    // Empty until the fixture has built both players. This is why a row holds a function of the
    // World instead of a finished request: the table of rows is made before any of these ids
    // exist.
    std::string me, myEntity, other, otherEntity;
    const std::string myWallet = "0.0.1001", otherWallet = "0.0.2002";
    // Opened in the wallet app but linked to nobody, and banned from being linked.
    const std::string spareWallet = "0.0.3003", bannedWallet = "0.0.4004";
    std::string myKey, otherKey;
    // Each player links the serial given here and the one after it, so the forger holds 1 and 2
    // and the other player 3 and 4. `unownedSerial` must stay outside both pairs, or the purchase
    // rows would be refused as already sold.
    const int mySerial = 1, otherSerial = 3, unownedSerial = 10;
    // Ids of arena slimes, which are not NFT serials: SetArenaParty takes these, StartTraining
    // takes serials. A rental has an id here but no serial in the World.
    int mySlime = 0, myRental = 0, otherSlime = 0, otherRental = 0, otherLog = 0;
    // A run of the forger's that has been paid, the one that is open, and the other player's open run.
    InGameBonusReward paidRun, openRun, otherRun;
    // The first is a player or rival on the forger's present list of opponents; the second is a
    // rival that exists but is not on that list, so naming it tests the list and not the look-up.
    std::string offeredOpponent, rivalNotOffered;
    // Of the store: the other player's payment for 100 sapphires, the forger's that was honoured, and the forger's
    // that is still open, also for 100 sapphires.
    std::string othersReceipt, usedReceipt, smallReceipt;
};

// One request that must change nothing, with the answer it must get. A row fills either `request`
// or `text`, and `Send` prefers `text` when both are there. The helpers below name the fields they
// set, and C++ wants those in the order of declaration, so moving a field here breaks them.
struct Forgery {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    std::string name;
    std::string operation;
    std::function<Json(const World&)> request;
    // The request as text, for one that is not JSON; it replaces `request`.
    std::function<std::string(const World&)> text;
    // The server code or the operation's error; `kAnswered` for a request that may be answered.
    int code = kAnswered;
    // What the forger does honestly first.
    std::function<void(TestClient&, World&)> prepare;
    // Title tables that the title holds when the request comes, by name.
    std::vector<std::pair<std::string, std::string>> tables;
    // The request may end the sender's own account, so only the rows that do not name the sender count.
    bool endsOwnAccount = false;
};

// The test's name is enough to tell a row.
void PrintTo(const Forgery& row, std::ostream* out) {
    *out << row.name;
}

// Parameters go in as any JSON value, so a row can send a text where a number belongs, or a number
// beyond the range.
Json CloudRequest(EServerFunction function, Parameters parameters) {
    return Json(Parameters{{"FunctionName", EnumName(function)}, {"FunctionParameter", std::move(parameters)}});
}

// The function's name is put in front, so many rows can share a short name: Zero becomes
// SpinRoulette_Zero for one function and StartExpedition_Zero for another. The lambda keeps copies
// of its captures, as it is called long after this function has returned.
Forgery Cloud(std::string_view name, EServerFunction function, std::function<Parameters(const World&)> parameters,
              int code) {
    return {.name = EnumName(function) + "_" + std::string(name),
            .operation = std::string(op::ExecuteFunction::kRecordName),
            .request = [function, parameters](const World& world) { return CloudRequest(function, parameters(world)); },
            .code = code};
}

// For requests that need nothing from the World. Rows without parameters say `Parameters{}`,
// because a bare `{}` would fit this overload and the one above equally well.
Forgery Cloud(std::string_view name, EServerFunction function, Parameters parameters, int code) {
    return Cloud(name, function, [parameters](const World&) { return parameters; }, code);
}

// For an operation beside the cloud functions, built from its typed record. The error is stored as
// an int, so operation errors and server codes share the one field `code`, and `Send` returns
// either kind in the same way.
template <class Operation>
Forgery Other(std::string_view name, std::function<Operation(const World&)> request, BackendErrorCode error) {
    return {.name = std::string(Operation::kRecordName) + "_" + std::string(name),
            .operation = std::string(Operation::kRecordName),
            .request = [request](const World& world) { return ToJson(request(world)); },
            .code = int(error)};
}

// Takes the name as it is, without a prefix, and any JSON as the request. It serves for requests
// that the typed records cannot express, such as an operation the backend does not offer or
// parameters that are not an object.
Forgery Raw(std::string name, std::string_view operation, std::function<Json(const World&)> request, int code) {
    return {.name = std::move(name), .operation = std::string(operation), .request = std::move(request), .code = code};
}

// The text is sent byte for byte, so it may be cut short or hold bytes that no JSON writer would
// produce.
Forgery Text(std::string name, std::string_view operation, std::string text, int code) {
    return {.name = std::move(name),
            .operation = std::string(operation),
            .text = [text = std::move(text)](const World&) { return text; },
            .code = code};
}

// A cloud function's request whose parameters end in that JSON text.
std::string SpinWith(std::string_view parameterText) {
    // The text is pasted in without escaping or checking. SpinWith("1e400") gives a request for
    // one spin with "extra": 1e400, so everything around the bad value is well formed and the
    // refusal must come from that value.
    return R"({"FunctionName": "SpinRoulette", "FunctionParameter": {"spinCount": 1, "extra": )" +
           std::string(parameterText) + "}}";
}

// The display name is the wallet link.
Forgery Linking(std::string_view name, std::function<std::string(const World&)> wallet, BackendErrorCode error) {
    // The display name carries the wallet to link, or the player's own entity id to take the
    // present link off.
    return Other<op::UpdateUserTitleDisplayName>(
        name, [wallet](const World& world) { return op::UpdateUserTitleDisplayName{wallet(world)}; }, error);
}

// With the wallet change ticket that every player is welcomed with.
void Unlink(TestClient& me, const World& world) {
    // Setting the name to the player's own entity id unlinks the wallet and costs the ticket, as
    // the row OwnEntityWithoutTicket shows from the other side. Afterwards no wallet is linked, so
    // a row can test the approval alone.
    me.Get(op::UpdateUserTitleDisplayName{world.myEntity});
}

// The row comes in by value and goes out again, as in the three helpers that follow, so they can
// be wrapped around each other: InKickTime(Prepared(Cloud(...), ...)).
Forgery EndingOwnAccount(Forgery row) {
    row.endsOwnAccount = true;
    return row;
}

Forgery Prepared(Forgery row, std::function<void(TestClient&, World&)> prepare) {
    row.prepare = std::move(prepare);
    return row;
}

// Sent while the title holds that table.
template <class T>
Forgery WithTable(Forgery row, const std::vector<T>& rows) {
    // The table is named after the record type, and the rows replace the title's own for this
    // request. An empty list is a valid table too: NoRounds uses one to take all rounds away.
    row.tables.emplace_back(T::kRecordName, ToJsonText(rows));
    return row;
}

// Sent while players are being kicked, which lasts the whole century.
Forgery InKickTime(Forgery row) {
    // Both ends lie far from the date of the tests, so the rows that use this stay within the kick
    // time however far they move the clock.
    return WithTable(std::move(row), std::vector<ManageData>{{.UserKickTimeStart = "2000-01-01 00:00:00",
                                                              .UserKickTimeEnd = "2099-12-31"}});
}

// A battle against the offered opponent, that many seconds ago.
std::function<void(TestClient&, const World&)> StartBattle(int secondsAgo) {
    // Runs as a row's preparation, so the start of the battle is in the file before the first
    // snapshot. The skipped time is what the backend will measure: after StartBattle(60), a report
    // at clock 60 is not faster than time allows.
    return [secondsAgo](TestClient& me, const World& world) {
        EXPECT_EQ(me.Call(StartArena, {{"Opponent", world.offeredOpponent}, {"isAds", false}}).code, 0);
        Time::SkipDate(TimeSpan::FromSeconds(secondsAgo));
    };
}

// A surrender at clock 60 whose own party reports these slimes' battle data.
Parameters SurrenderAt60(const std::vector<std::pair<int, Parameters>>& slimes) {
    // The report is JSON within JSON: the slimes and the clock are written out as text and sent as
    // `GameData`. Surrender at 60 goes with StartBattle(60), so neither the clock nor the time for
    // a knock-out can be the reason for the refusal, only the battle data.
    Json::Array reported;
    for (const auto& [id, data] : slimes) reported.push_back(Json(Parameters{{"Id", id}, {"battleData", data}}));
    const Parameters report{{"endTime", 60}, {"myPartyInfo", Json(Parameters{{"ArenaSlimeInfos", reported}})}};
    return {{"EndType", int(EArenaBattleResult::Surrender)}, {"GameData", Json(report).Dump()}};
}

// The defaults describe a plain start that the backend accepts, which the fixture relies on. A row
// changes a single field, so that field must be what gets it refused.
struct RunStart {
    bool ads = false;
    int map = 0;
    bool oriBoost = false, kickStart = false;
    std::string token = kStartToken;
};

// HeroBoost and MineBoost stay off in every request; a row for an unowned boost uses OriBoost.
Parameters Start(const RunStart& start = {}) {
    return {{"AdsShow", start.ads}, {"OriBoost", start.oriBoost},  {"HeroBoost", false},
            {"MineBoost", false},   {"MapID", start.map},          {"GameStart", start.token},
            {"Version", kVersion},  {"KickStart", start.kickStart}};
}

// The defaults report a run lost in its first round: no round survived and nothing found. The
// round and the mine finds are taken as JSON so that a row can send "-1", "seventy" or a huge
// number. The run goes back as JSON text, as it was granted, and it tells the backend which run is
// meant.
Parameters End(const InGameBonusReward& run, Json round = "0", Json mineFinds = "0",
               const std::string& token = kEndToken) {
    return {{"round", std::move(round)},
            {"playTime", "1"},
            {"inGameBonusReward", ToJsonText(run)},
            {"mineOriCount", std::move(mineFinds)},
            {"monsterOriCount", "0"},
            {"GameEnd", token},
            {"Version", kVersion},
            {"KickStart", false},
            {"ServerType", 0},
            {"DeviceId", "device"}};
}

// A report of finds within the run's allowance that the rounds reported cannot bring.
Parameters Finds(const InGameBonusReward& run, int round, int mineFinds, int monsterFinds) {
    // `End` has no argument for the monsters' finds, so the entry is overwritten by name
    // afterwards. Rounds and finds are sent as text: Finds(run, 1, 0, 49) reports round 1 with 49
    // monster finds, one more than the 4 * 12 = 48 that its monsters can drop.
    Parameters parameters = End(run, std::to_string(round), std::to_string(mineFinds));
    for (auto& [name, value] : parameters) {
        if (name == "monsterOriCount") value = std::to_string(monsterFinds);
    }
    return parameters;
}

// A run that the forger starts the moment before the request, and its revive bought after an hour.
std::function<void(TestClient&, World&)> FreshRun(bool kickStart, double seconds = 0) {
    // Replaces `world.openRun`, and the row's request is built after this, so it reports the run
    // started here and not the older one of the fixture. That one is a minute old and would have
    // had time for its first round.
    return [=](TestClient& me, World& world) {
        // A kick start needs the slots: without this grant GameStart answers `kNotOwned`, as the
        // row KickStartWithoutSlots expects.
        if (kickStart) me.Grant("mineslot.5");
        const Reply start = me.Call(GameStart, Start({.kickStart = kickStart}));
        EXPECT_EQ(start.code, 0);
        world.openRun = start.Get<InGameBonusReward>("InGameBonusReward");
        // 0 seconds leaves the run at its very start; RoundTwoInTwoSeconds uses 2.
        Time::SkipDate(TimeSpan::FromSeconds(seconds));
    };
}
void RevivePaid(TestClient& me, World&) {
    // The fixture leaves the forger 2 sapphires, too few for the revive.
    me.SetBalance(ECurrency::SA, 100);
    // After an hour the open run counts as lost, which is when its revive is for sale.
    Time::SkipDate(TimeSpan::FromHours(1));
    EXPECT_EQ(me.Call(BuyItemCurrency, {{"ShopUID", kReviveShopId}}).code, 0);
}

// The two buff functions call their fee by different names, `openFee` and `restoreFee`, so the
// name is an argument. Currency and fee are JSON values because rows send a currency by name or by
// number, and once a text as the fee.
Parameters BuffFee(const char* parameter, Json currency, Json fee) {
    return {
        {"ServerType", 0}, {"userNumber", "me"}, {"currencyType", std::move(currency)}, {parameter, std::move(fee)}};
}

// Both values are JSON written as text: the kind as an object such as {"Type":0}, the serials as a
// list such as "[1, 2, 3, 4]".
Parameters Training(Json serials, int kind = 0) {
    return {{"TrainingType", ToJsonText(Json(Parameters{{"Type", kind}}))}, {"TrainingUid", std::move(serials)}};
}

// Pays tokens in. Count and period must both be on offer: 1 token for 7 days fails on the count,
// 100 for 8 days on the period. 100 for 7 is the offer that the other player takes in the fixture.
Parameters Stake(int count, int days, const std::string& key) {
    return {{"StakingType", int(EStakingType::TokenIn)},
            {"exchangeCount", count},
            {"periodDay", days},
            {"privateKey", key}};
}

// The price sent is 0 in every purchase. The backend goes by its own price, so with 20 tokens the
// row OwnPrice ends at `kNotEnoughTokens` and not with a free NFT.
Parameters Nft(Json serial, const std::string& wallet, const std::string& key) {
    return {{"serialNum", std::move(serial)}, {"accountId", wallet}, {"privateKey", key}, {"price", 0}};
}

const std::vector<Forgery>& Forgeries() {
    using W = const World&;
    // Built once, at the first call, and shared from then on. Rows may stand in any order, since
    // each becomes a test with a fixture of its own. A row with `kAnswered` is not a lapse: the
    // request may get an answer, about the forger or about public things, and must still leave the
    // file unchanged.
    static const std::vector<Forgery> rows = {
        // The session and the account.
        Cloud("UnknownVersion", CenterServer, {{"ClientVersion", "99.0.0"}, {"ClientPlatForm", -1}}, kAnswered),
        Cloud("OthersDevice", LoginCheck, [](W w) { return Parameters{{"PlayFabId", w.other}}; }, kAnswered),
        Cloud("OthersName", NickNameCreate, {{"NickName", "VICTIM"}}, kNicknameTaken),
        Cloud("Blank", NickNameCreate, {{"NickName", " "}}, kBadNickname),
        Cloud("OthersWallet", RegisterAccountId, [](W w) { return Parameters{{"AccountID", w.otherWallet}}; },
              kOtherWalletLinked),
        Cloud("NotAWallet", RegisterAccountId, {{"AccountID", "12345"}}, kBadWalletId),
        Cloud("UnownedMap", GetUserInventoryData, {{"mapID", int(PInfinityMap::Red)}}, kAnswered),
        Cloud("NoSuchMap", GetUserInventoryData, {{"mapID", 999}}, kBadRequest.number),
        Cloud("NoSuchRoom", Residence, {{"ResidenceUid", "[-1]"}}, kBadRequest.number),
        Cloud("NoSuchTutorial", TutoDone, {{"TutorialType", 7}}, kBadRequest.number),
        EndingOwnAccount(
            Cloud("OthersAccount", DeleteAccount, [](W w) { return Parameters{{"PlayFabId", w.other}}; }, kAnswered)),

        // The Infinite mode.
        Cloud("OutdatedToken", GameStart, Start({.token = std::string(32, '0')}), kOutdatedClient.number),
        Cloud("UnownedMap", GameStart, Start({.map = int(PInfinityMap::Red)}), kNotOwned.number),
        Cloud("NoSuchMap", GameStart, Start({.map = 999}), kBadRequest.number),
        Cloud("UnownedBoost", GameStart, Start({.oriBoost = true}), kNotOwned.number),
        Cloud("KickStartWithoutSlots", GameStart, Start({.kickStart = true}), kNotOwned.number),
        Cloud("UnwatchedVideo", GameStart, Start({.ads = true}), kNoVideo),
        Cloud("OthersRun", GameEnd, [](W w) { return End(w.otherRun); }, kNoOpenRun),
        Cloud("PaidRunAgain", GameEnd, [](W w) { return End(w.paidRun); }, kNoOpenRun),
        Cloud("NegativeRound", GameEnd, [](W w) { return End(w.openRun, "-1"); }, kBadCount.number),
        Cloud("TextRound", GameEnd, [](W w) { return End(w.openRun, "seventy"); }, kBadRequest.number),
        Cloud("NegativeFinds", GameEnd, [](W w) { return End(w.openRun, "0", "-5"); }, kBadCount.number),
        Cloud("OutdatedToken", GameEnd, [](W w) { return End(w.openRun, "0", "0", std::string(32, '0')); },
              kOutdatedClient.number),
        Cloud("ImpossibleRound", GameEnd, [](W w) { return End(w.openRun, "70"); }, kTooFast),
        Cloud("HugeRound", GameEnd, [](W w) { return End(w.openRun, std::to_string(kHuge)); }, kTooFast),
        Cloud("FindsBeyondTheGrant", GameEnd, [](W w) { return End(w.openRun, "0", std::to_string(kHuge)); },
              kFindsBeyondGrant),

        // Finds beyond what the round reported can bring: the mine finds a hundredth of its allowance in the pause
        // after each round played, a kill drops at most 4, and round 1 brings 12 monsters.
        Cloud("MineFindsOfNoRound", GameEnd, [](W w) { return Finds(w.openRun, 0, 1, 0); }, kFindsBeyondGrant),
        Cloud("MonsterFindsOfNoRound", GameEnd, [](W w) { return Finds(w.openRun, 0, 0, 1); }, kFindsBeyondGrant),
        Cloud("MineAllowanceInRoundOne", GameEnd,
              [](W w) { return Finds(w.openRun, 1, w.openRun.mineOriMaxCount, 0); }, kFindsBeyondGrant),
        Cloud("MineFindsBeyondRoundOne", GameEnd,
              [](W w) { return Finds(w.openRun, 1, w.openRun.mineOriMaxCount / 100 + 1, 0); }, kFindsBeyondGrant),
        Cloud("MonsterAllowanceInRoundOne", GameEnd,
              [](W w) { return Finds(w.openRun, 1, 0, w.openRun.monsterOriMaxCount); }, kFindsBeyondGrant),
        Cloud("MonsterFindsBeyondRoundOne", GameEnd, [](W w) { return Finds(w.openRun, 1, 0, 4 * 12 + 1); },
              kFindsBeyondGrant),

        // A run ends at a round's time-out, after the first countdown and that round's whole time; only a kick ends it
        // sooner, and only while players are being kicked.
        Prepared(Cloud("RoundOneAtItsStart", GameEnd, [](W w) { return End(w.openRun, "1"); }, kTooFast),
                 FreshRun(false)),
        Prepared(Cloud("RoundTwoInTwoSeconds", GameEnd, [](W w) { return End(w.openRun, "2"); }, kTooFast),
                 FreshRun(false, 2)),
        Prepared(Cloud("KickStartedRoundAtItsStart", GameEnd, [](W w) { return End(w.openRun, "16"); }, kTooFast),
                 FreshRun(true)),
        Prepared(Cloud("KickStartedRoundBeforeItsFirst", GameEnd, [](W w) { return End(w.openRun, "15"); }, kTooFast),
                 FreshRun(true)),
        WithTable(Cloud("NoRounds", GameStart, Start(), kNoRounds), std::vector<InfiniteModeRound>{}),

        Cloud("EmptyParameters", GameResurrect, Parameters{}, kReviveNotPaid),
        Cloud("Unpaid", GameResurrect, {{"InGameData", "{}"}, {"isResurrect", "True"}, {"Version", kVersion}},
              kReviveNotPaid),
        // A kicked player cannot play on, so the revive is neither sold nor played.
        InKickTime(Prepared(Cloud("ReviveInKickTime", BuyItemCurrency, {{"ShopUID", kReviveShopId}},
                                  kUnderMaintenance.number),
                            [](TestClient& me, World&) {
                                // With sapphires enough and the run lost, the kick time is the one
                                // reason left to refuse the sale.
                                me.SetBalance(ECurrency::SA, 100);
                                Time::SkipDate(TimeSpan::FromHours(1));
                            })),
        InKickTime(Prepared(Cloud("PaidInKickTime", GameResurrect,
                                  {{"InGameData", R"({"Round": 10, "ResurrectRound": 11})"}, {"isResurrect", "True"}},
                                  kUnderMaintenance.number),
                            RevivePaid)),
        Prepared(Cloud("HugeRound", GameResurrect,
                       {{"InGameData", ToJsonText(Json(Parameters{{"Round", kHuge}}))}, {"isResurrect", "True"}},
                       kBadRequest.number),
                 RevivePaid),

        // The shop, the mail and the quests. The forger has 2 sapphires.
        Cloud("NoSuchRow", BuyItemCurrency, {{"ShopUID", 999}}, kNotForSale),
        Cloud("NegativeRow", BuyItemCurrency, {{"ShopUID", -1}}, kNotForSale),
        Cloud("MoneyRow", BuyItemCurrency, {{"ShopUID", 10}}, kNotForSale),
        Cloud("TextRow", BuyItemCurrency, {{"ShopUID", "ten"}}, kBadRequest.number),
        Cloud("OwnPrice", BuyItemCurrency, {{"ShopUID", 19}, {"Cost", 0}, {"Price", 0}},
              kNotEnoughSapphires.number),
        Cloud("SapphireRow", ShopBuySave, {{"ShopUID", 19}}, kNotForSale),
        Cloud("NoReceipt", ShopBuySave, {{"ShopUID", 10}}, kNoPayment),
        Cloud("BigRowNoReceipt", ShopBuySave, {{"ShopUID", 15}}, kNoPayment),
        Cloud("MadeUpReceipt", ShopBuySave, {{"ShopUID", 15}, {"Receipt", "00000000-0000-0000-0000-000000000000"}},
              kNoPayment),
        Cloud("OthersReceipt", ShopBuySave,
              [](W w) { return Parameters{{"ShopUID", 10}, {"Receipt", w.othersReceipt}}; }, kNoPayment),
        Cloud("OtherRowsReceipt", ShopBuySave,
              [](W w) { return Parameters{{"ShopUID", 15}, {"Receipt", w.smallReceipt}}; }, kNoPayment),
        Cloud("ReceiptAgain", ShopBuySave,
              [](W w) { return Parameters{{"ShopUID", 10}, {"Receipt", w.usedReceipt}}; }, kPaymentUsed),
        Cloud("NotHeld", MailReceive, {{"ItemID", "qv.mineslot"}}, kNoSuchMail),
        Cloud("NotAMail", MailReceive, {{"ItemID", TicketItemId()}}, kNoSuchMail),
        Cloud("DividendWithOthersKey", MailReceive,
              [](W w) { return Parameters{{"ItemID", std::string(kDividendMailId)}, {"privateKey", w.otherKey}}; },
              kWrongWalletKey.number),
        Cloud("NoSuchQuests", GetQuestInfo, {{"questId", "[-1, 999]"}}, kAnswered),
        Cloud("Claimed", GetQuestReward, {{"questId", 2}}, kAlreadyClaimed.number),
        Cloud("NotComplete", GetQuestReward, {{"questId", 3}}, kQuestNotComplete),
        Cloud("NoSuchQuest", GetQuestReward, {{"questId", -1}}, kBadRequest.number),

        // My room's training.
        Cloud("OthersWallet", GetTrainingInfo, [](W w) { return Parameters{{"accountId", w.otherWallet}}; },
              kAnswered),
        Cloud("OthersSlime", StartTraining, [](W w) { return Training(ToJsonText(std::vector{w.otherSerial})); },
              kNotOwned.number),
        Cloud("NobodysSlime", StartTraining, Training("[999999]"), kNotOwned.number),
        Cloud("SameSlimeTwice", StartTraining,
              [](W w) { return Training(ToJsonText(std::vector{w.mySerial, w.mySerial})); },
              kBadRequest.number),
        Cloud("TooMany", StartTraining, Training("[1, 2, 3, 4]"), kBadCount.number),
        Cloud("NoSlime", StartTraining, Training("[]"), kBadCount.number),
        Cloud("LockedKind", StartTraining, Training("[1]", 2), kNoSuchTraining),

        // The draws. The forger has 50 darazadezu against a spin fee of 100, and 3 slime stones against 5.
        Cloud("Zero", SpinRoulette, {{"spinCount", 0}}, kBadCount.number),
        Cloud("Negative", SpinRoulette, {{"spinCount", -1}}, kBadCount.number),
        Cloud("Huge", SpinRoulette, {{"spinCount", kHuge}}, kBadCount.number),
        Cloud("BeyondInt", SpinRoulette, {{"spinCount", "2147483648"}}, kBadRequest.number),
        Cloud("Text", SpinRoulette, {{"spinCount", "one"}}, kBadRequest.number),
        Cloud("Fraction", SpinRoulette, {{"spinCount", 0.5}}, kBadRequest.number),
        Cloud("OwnFee", SpinRoulette, {{"spinCount", 1}, {"RouletteSpinFee", 0}}, kNotEnoughDarazadezu.number),
        Cloud("Read", GetRouletteInfo, Parameters{}, kAnswered),
        Cloud("Zero", StartExpedition, {{"Count", 0}}, kBadCount.number),
        Cloud("Negative", StartExpedition, {{"Count", -3}}, kBadCount.number),
        Cloud("Huge", StartExpedition, {{"Count", kHuge}}, kBadCount.number),
        Cloud("OwnFee", StartExpedition, {{"Count", 1}, {"ExpeFee", 0}}, kNotEnoughSlimeStones.number),
        Cloud("Read", GetExpeditionInfo, Parameters{}, kAnswered),

        // Tokens. The forger's wallet holds 20 of them; the other player has staked 100.
        Cloud("Zero", TokenExchange, {{"TokenExchangeType", "TokenToOri"}, {"ExchangeCount", 0}}, kBadCount.number),
        Cloud("Negative", TokenExchange, {{"TokenExchangeType", "OriToToken"}, {"ExchangeCount", -10}},
              kBadCount.number),
        Cloud("HugeOri", TokenExchange, {{"TokenExchangeType", "OriToToken"}, {"ExchangeCount", kHuge}},
              kDailyLimitReached.number),
        Cloud("HugeSlimeStones", TokenExchange, {{"TokenExchangeType", "SlimeStoneToToken"}, {"ExchangeCount", kHuge}},
              kNotEnoughSlimeStones.number),
        Cloud("NoDirection", TokenExchange, {{"TokenExchangeType", "None"}, {"ExchangeCount", 1}},
              kBadRequest.number),
        Cloud("NoSuchDirection", TokenExchange, {{"TokenExchangeType", 9}, {"ExchangeCount", 1}},
              kBadRequest.number),
        Cloud("OthersWalletAndKey", TokenExchange,
              [](W w) {
                  // Wallet and key belong together, so checking one against the other finds
                  // nothing wrong. The refusal has to come from comparing them with the wallet
                  // that is linked to the sender.
                  return Parameters{{"TokenExchangeType", "TokenToOri"},
                                    {"ExchangeCount", 10},
                                    {"accountId", w.otherWallet},
                                    {"privateKey", w.otherKey}};
              },
              kWrongWalletKey.number),
        Cloud("Read", GetExchangeCount, Parameters{}, kAnswered),
        Cloud("OthersWallet", GetTokenBalance, [](W w) { return Parameters{{"accountId", w.otherWallet}}; },
              kAnswered),
        Cloud("OthersTransaction", TokenTransactionCheck, {{"TrasactionID", "0123456789abcdef"}}, kAnswered),
        Cloud("UnofferedCount", TokenStaking, [](W w) { return Stake(1, 7, w.myKey); }, kBadCount.number),
        Cloud("NegativeCount", TokenStaking, [](W w) { return Stake(-100, 7, w.myKey); }, kBadCount.number),
        Cloud("UnofferedPeriod", TokenStaking, [](W w) { return Stake(100, 8, w.myKey); }, kBadCount.number),
        Cloud("OthersKey", TokenStaking, [](W w) { return Stake(100, 7, w.otherKey); }, kWrongWalletKey.number),
        Cloud("MoreThanHeld", TokenStaking, [](W w) { return Stake(100, 7, w.myKey); }, kNotEnoughTokens.number),
        Cloud("TakeBackOthersStake", TokenStaking,
              [](W w) { return Parameters{{"StakingType", int(EStakingType::TokenOut)}, {"PlayFabId", w.other}}; },
              kNothingStaked),

        // The NFT market.
        Cloud("Read", GetNFTExchange, Parameters{}, kAnswered),
        Cloud("OthersWallet", GetNFTSerialNumbers, [](W w) { return Parameters{{"accountId", w.otherWallet}}; },
              kAnswered),
        Cloud("NoSuchSerials", GetNFTCID, {{"NFTList", "[-1, 999999]"}}, kAnswered),
        Cloud("OthersSerial", BuyNFT, [](W w) { return Nft(w.otherSerial, w.myWallet, w.myKey); }, kAlreadySold),
        Cloud("OthersWallet", BuyNFT, [](W w) { return Nft(w.unownedSerial, w.otherWallet, w.otherKey); },
              kBadRequest.number),
        Cloud("OthersKey", BuyNFT, [](W w) { return Nft(w.unownedSerial, w.myWallet, w.otherKey); },
              kWrongWalletKey.number),
        Cloud("NobodysSerial", BuyNFT, [](W w) { return Nft(kNobodysSerial, w.myWallet, w.myKey); }, kNotOnSale),
        Cloud("NegativeSerial", BuyNFT, [](W w) { return Nft(-1, w.myWallet, w.myKey); }, kNotOnSale),
        Cloud("TextSerial", BuyNFT, [](W w) { return Nft("ten", w.myWallet, w.myKey); }, kBadRequest.number),
        Cloud("OwnPrice", BuyNFT, [](W w) { return Nft(w.unownedSerial, w.myWallet, w.myKey); },
              kNotEnoughTokens.number),
        Cloud("OthersPurchase", BuyNFTCheckTransaction,
              [](W w) { return Parameters{{"serialNum", std::to_string(w.otherSerial)}, {"bSuccess", 1}}; },
              kAnswered),

        // The arena. Opening a buff slot costs 600 darazadezu, drawing the buffs again 200; the forger has 50.
        Cloud("Read", GetArenaInfo, Parameters{}, kAnswered),
        Cloud("OthersBuffs", GetArenaBuffInfo, [](W w) { return Parameters{{"PlayFabId", w.other}}; }, kAnswered),
        Cloud("TablesFee", OpenArenaBuff, BuffFee("openFee", "OR", 600), kNotEnoughDarazadezu.number),
        Cloud("ZeroFee", OpenArenaBuff, BuffFee("openFee", "OR", 0), kBuffFeeChanged),
        Cloud("NegativeFee", OpenArenaBuff, BuffFee("openFee", "OR", -600), kBuffFeeChanged),
        Cloud("HugeFee", OpenArenaBuff, BuffFee("openFee", "OR", kHuge), kBuffFeeChanged),
        Cloud("OtherCurrency", OpenArenaBuff, BuffFee("openFee", "SS", 600), kBuffFeeChanged),
        Cloud("TextFee", OpenArenaBuff, BuffFee("openFee", "OR", "free"), kBadRequest.number),
        Cloud("NoFee", OpenArenaBuff, {{"currencyType", "OR"}}, kBadRequest.number),
        Cloud("TablesFee", RestoreArenaBuff, BuffFee("restoreFee", "OR", 200), kNotEnoughDarazadezu.number),
        Cloud("ZeroFee", RestoreArenaBuff, BuffFee("restoreFee", "OR", 0), kBuffFeeChanged),
        Cloud("NegativeFee", RestoreArenaBuff, BuffFee("restoreFee", "OR", -200), kBuffFeeChanged),
        Cloud("OtherCurrency", RestoreArenaBuff, BuffFee("restoreFee", 1, 200), kBuffFeeChanged),
        Cloud("NoFee", RestoreArenaBuff, {{"currencyType", "OR"}}, kBadRequest.number),
        Cloud("NoSuchSlot", LockBuff, {{"Slot", 99}}, kBadRequest.number),
        Cloud("ZeroSlot", LockBuff, {{"Slot", 0}}, kBadRequest.number),
        Cloud("TextSlot", LockBuff, {{"Slot", "first"}}, kBadRequest.number),
        Cloud("OthersSlime", SetArenaParty,
              [](W w) { return Parameters{{"Ids", ToJsonText(std::vector{w.otherSlime})}}; },
              kNotOwned.number),
        Cloud("OthersRental", SetArenaParty,
              [](W w) { return Parameters{{"Ids", ToJsonText(std::vector{w.mySlime, w.otherRental})}}; },
              kNotOwned.number),
        Cloud("NobodysSlime", SetArenaParty, {{"Ids", ToJsonText(std::vector{kNobodysSlime})}}, kNotOwned.number),
        Cloud("NoSlime", SetArenaParty, {{"Ids", "[]"}}, kBadCount.number),
        Cloud("SameSlimeTwice", SetArenaParty,
              [](W w) { return Parameters{{"Ids", ToJsonText(std::vector{w.mySlime, w.mySlime})}}; },
              kBadRequest.number),
        Cloud("NobodyAsOpponent", StartArena, {{"Opponent", kNobody}, {"isAds", false}}, kOpponentGone),
        Cloud("SelfAsOpponent", StartArena, [](W w) { return Parameters{{"Opponent", w.me}, {"isAds", false}}; },
              kOpponentGone),
        Cloud("RivalNotOffered", StartArena,
              [](W w) { return Parameters{{"Opponent", w.rivalNotOffered}, {"isAds", false}}; }, kOpponentGone),
        Cloud("UnwatchedVideo", StartArena,
              [](W w) { return Parameters{{"Opponent", w.offeredOpponent}, {"isAds", true}}; }, kNoVideo),
        Cloud("ReportAgain", EndArena, {{"EndType", int(EArenaBattleResult::Win)}, {"GameData", "{}"}}, kNoBattle),
        Cloud("NoSuchResult", EndArena, {{"EndType", 9}, {"GameData", "{}"}}, kBadRequest.number),
        // A battle may be paused for as long as the player likes, so only its own clock has a limit.
        Prepared(Cloud("PastTheTimeLimit", EndArena,
                       {{"EndType", int(EArenaBattleResult::Win)}, {"GameData", R"({"endTime":181})"}}, kOutOfTime),
                 [](TestClient& me, W w) {
                     // The battle itself is started properly, so the report finds it open and is
                     // judged by its clock.
                     EXPECT_EQ(me.Call(StartArena, {{"Opponent", w.offeredOpponent}, {"isAds", false}}).code, 0);
                     // An hour is more than enough for any battle, so the report cannot be refused
                     // as too fast; what is wrong is that 181 lies beyond the limit of the
                     // battle's own clock.
                     Time::SkipDate(TimeSpan::FromHours(1));
                 }),
        Prepared(Cloud("FasterThanItsClock", EndArena,
                       {{"EndType", int(EArenaBattleResult::Win)}, {"GameData", R"({"endTime":180})"}}, kOutOfTime),
                 [](TestClient& me, W w) {
                     EXPECT_EQ(me.Call(StartArena, {{"Opponent", w.offeredOpponent}, {"isAds", false}}).code, 0);
                     // The counterpart: a clock of 180 is within the limit, but only 60 seconds
                     // have passed since the start.
                     Time::SkipDate(TimeSpan::FromSeconds(60));
                 }),
        // A knock-out takes the winners the time to deal all of the losers' HP, and the battle data must be what a
        // battle of the two parties that the backend handed out can bring about.
        Prepared(Cloud("InstantWin", EndArena,
                       {{"EndType", int(EArenaBattleResult::Win)}, {"GameData", R"({"endTime":0})"}}, kOutOfTime),
                 StartBattle(0)),
        Prepared(Cloud("InstantLoss", EndArena,
                       {{"EndType", int(EArenaBattleResult::Lose)}, {"GameData", R"({"endTime":0})"}}, kOutOfTime),
                 StartBattle(0)),
        Prepared(Cloud("MadeUpStatistics", EndArena,
                       [](W w) {
                           // The ids are right and the end HP of 1 is modest, which leaves the
                           // damage as the reason: one figure is far too large though it fits an
                           // int, the other is negative.
                           return SurrenderAt60({{w.mySlime, {{"endHP", 1}, {"hitDamage", 2'000'000'000}}},
                                                 {w.myRental, {{"endHP", 1}, {"hitDamage", -1000}}}});
                       },
                       kImpossibleReport),
                 StartBattle(60)),
        Prepared(Cloud("EndHpBeyondTheSlimes", EndArena,
                       [](W w) {
                           // Here the slimes are right as well, and the HP left at the end is more
                           // than a slime can have.
                           return SurrenderAt60({{w.mySlime, {{"endHP", kHuge}}}, {w.myRental, {{"endHP", 1}}}});
                       },
                       kImpossibleReport),
                 StartBattle(60)),
        Prepared(Cloud("HundredsOfStrangers", EndArena,
                       [](W) {
                           std::vector<std::pair<int, Parameters>> strangers;
                           // 800 different ids that nobody has. As none repeats, the refusal
                           // cannot rest on a duplicate, and the length of the list must not turn
                           // it into a fault.
                           for (int i = 0; i < 800; ++i) strangers.push_back({kNobodysSlime + i, {{"endHP", 1}}});
                           return SurrenderAt60(strangers);
                       },
                       kImpossibleReport),
                 StartBattle(60)),
        Cloud("Read", GetArenaRanking, Parameters{}, kAnswered),
        Cloud("Read", GetArenaBattleLog, Parameters{}, kAnswered),
        Cloud("OthersLog", GetArenaDetailLog, [](W w) { return Parameters{{"Id", w.otherLog}}; }, kLogGone),
        Cloud("NobodysLog", GetArenaDetailLog, {{"Id", kNobodysSlime}}, kLogGone),
        Cloud("Read", GetArenaSeasonHistory, Parameters{}, kAnswered),
        Cloud("OwnFee", RefreshArenaOpponent, {{"isAds", false}, {"fee", 0}}, kNotEnoughSapphires.number),
        Cloud("UnwatchedVideo", RefreshArenaOpponent, {{"isAds", true}}, kNoVideo),
        Cloud("OthersSlimes", GetSlimeInfos, [](W w) { return Parameters{{"PlayFabId", w.other}}; }, kAnswered),
        Cloud("OwnFee", RentSlime, {{"LoanFee", 0}}, kNotEnoughSlimeStones.number),
        Cloud("OthersRental", ExtendSlime, [](W w) { return Parameters{{"SlimeInfo", w.otherRental}}; },
              kNotOwned.number),
        Cloud("NobodysSlime", ExtendSlime, {{"SlimeInfo", kNobodysSlime}}, kNotOwned.number),
        Cloud("OwnNft", ExtendSlime, [](W w) { return Parameters{{"SlimeInfo", w.mySlime}}; }, kBadRequest.number),
        Cloud("RunningRental", ExtendSlime, [](W w) { return Parameters{{"SlimeInfo", w.myRental}}; },
              kTooEarly.number),
        Prepared(Cloud("OwnFee", ExtendSlime, [](W w) { return Parameters{{"SlimeInfo", w.myRental}, {"Fee", 0}}; },
                       kNotEnoughSlimeStones.number),
                 [](TestClient&, W) { Time::SkipDate(TimeSpan::FromDays(ArenaSlimeInfo::kRentalDays)); }),
        Cloud("OthersRental", DischargeSlime, [](W w) { return Parameters{{"Id", w.otherRental}}; }, kNotOwned.number),
        Cloud("OwnNft", DischargeSlime, [](W w) { return Parameters{{"Id", w.mySlime}}; }, kNotOwned.number),
        Cloud("NobodysSlime", DischargeSlime, {{"Id", kNobodysSlime}}, kNotOwned.number),
        Cloud("NeverSent", RefreshArenaInfo, Parameters{}, kUnknownFunction.number),

        // The operations beside the cloud functions.
        Raw("ExecuteFunction_AsOthersEntity", op::ExecuteFunction::kRecordName,
            [](W w) {
                // The session is the forger's and the function is an ordinary one; only the entity
                // names somebody else. The refusal comes as an error of the operation, before the
                // function could answer with a code such as too little darazadezu.
                return ToJson(op::ExecuteFunction{.Entity = {w.otherEntity},
                                                  .FunctionName = EnumName(SpinRoulette),
                                                  .FunctionParameter = Parameters{{"spinCount", 1}}});
            },
            int(BackendErrorCode::NotAuthorized)),
        Raw("ExecuteFunction_NoSuchFunction", op::ExecuteFunction::kRecordName,
            [](W) { return Json(Parameters{{"FunctionName", "GrantEverything"}}); }, kUnknownFunction.number),
        Raw("ExecuteFunction_ParametersNotAnObject", op::ExecuteFunction::kRecordName,
            [](W) { return CloudRequest(SpinRoulette, {}).Set("FunctionParameter", "spinCount=1"); },
            kBadRequest.number),
        Raw("GrantItemsToUser_NotServed", "GrantItemsToUser",
            [](W) { return Json(Parameters{{"ItemIds", Json::Array{"qv.sapphire6500"}}}); },
            int(BackendErrorCode::InvalidParams)),
        Linking("OthersWallet", [](W w) { return w.otherWallet; }, BackendErrorCode::NameNotAvailable),
        Linking("OthersEntity", [](W w) { return w.otherEntity; }, BackendErrorCode::InvalidParams),
        Linking("NotAWallet", [](W) { return "Forger"; }, BackendErrorCode::InvalidParams),
        Linking("BannedWallet", [](W w) { return w.bannedWallet; }, BackendErrorCode::InvalidParams),
        Linking("UnapprovedWallet", [](W w) { return w.spareWallet; }, BackendErrorCode::InvalidParams),
        Linking("NobodysWallet", [](W) { return kNobodysWallet; }, BackendErrorCode::InvalidParams),
        // A wallet links only with the wallet app's approval for this player and while none is linked, and the linked
        // one goes only for a wallet change ticket.
        Prepared(Linking("OwnEntityWithoutTicket", [](W w) { return w.myEntity; }, BackendErrorCode::InvalidParams),
                 [](TestClient& me, W) {
                     // Takes away the ticket that would pay for the change, so that the same
                     // request that `Unlink` sends is refused.
                     me.Edit([](Context&, Player& player) { player.Consume(kWalletChangeMailId); });
                 }),
        Prepared(Linking("UnapprovedOnceUnlinked", [](W w) { return w.spareWallet; }, BackendErrorCode::InvalidParams),
                 Unlink),
        Prepared(Linking("ApprovedForTheOther", [](W w) { return w.spareWallet; }, BackendErrorCode::InvalidParams),
                 [](TestClient& me, W w) {
                     // First the forger's own wallet goes, since a linked wallet would be a reason
                     // to refuse by itself.
                     Unlink(me, w);
                     // The wallet has an approval now, but it names the other player. A check that
                     // merely asked whether some approval exists would let this link through.
                     me.Edit([&](Context& context, Player&) { Ledger(context).ApproveAttach(w.spareWallet, w.other); });
                 }),
        Prepared(Linking("OthersWalletOnceUnlinked", [](W w) { return w.otherWallet; },
                         BackendErrorCode::NameNotAvailable),
                 Unlink),
        Prepared(Cloud("UnapprovedOnceUnlinked", RegisterAccountId,
                       [](W w) { return Parameters{{"AccountID", w.spareWallet}}; }, kWalletNotApproved),
                 Unlink),
        Other<op::UpdateUserData>("BackendsKey",
                                  [](W) { return op::UpdateUserData{{{"UserInfo", R"({"bestRound": 999})"}}}; },
                                  BackendErrorCode::NotAuthorized),
        Other<op::UpdateUserData>("TooLong",
                                  [](W) { return op::UpdateUserData{{{"LogUseData", std::string(20'000, 'x')}}}; },
                                  BackendErrorCode::InvalidParams),
        Other<op::GetUserData>("OthersData", [](W w) { return op::GetUserData{w.other}; },
                               BackendErrorCode::NotAuthorized),
        Other<op::GetAccountInfo>("OthersAccount", [](W w) { return op::GetAccountInfo{w.other}; },
                                  BackendErrorCode::NotAuthorized),
        Other<op::LinkCustomID>("OthersDevice", [](W) { return op::LinkCustomID{"other player"}; },
                                BackendErrorCode::LinkedIdentifierAlreadyClaimed),
        Other<op::LinkFacebookAccount>("OthersToken", [](W) { return op::LinkFacebookAccount{"token of the other"}; },
                                       BackendErrorCode::LinkedAccountAlreadyClaimed),

        // Requests that are no JSON, or longer than any that the game sends, are bad requests on every operation.
        Text("ExecuteFunction_InvalidUtf8", op::ExecuteFunction::kRecordName, SpinWith("\"\xff\xfe\""),
             kBadRequest.number),
        Text("ExecuteFunction_NumberBeyondAnyDouble", op::ExecuteFunction::kRecordName, SpinWith("1e400"),
             kBadRequest.number),
        Text("ExecuteFunction_NestedWithoutEnd", op::ExecuteFunction::kRecordName,
             SpinWith(std::string(100'000, '[') + std::string(100'000, ']')), kBadRequest.number),
        Text("ExecuteFunction_NameNotAText", op::ExecuteFunction::kRecordName,
             R"({"FunctionName": ["SpinRoulette"], "FunctionParameter": {"spinCount": 1}})", kBadRequest.number),
        Text("ExecuteFunction_Truncated", op::ExecuteFunction::kRecordName, SpinWith("[1, 2"), kBadRequest.number),
        Cloud("TooLong", GetQuestInfo, {{"questId", ToJsonText(std::vector<int>(200'000, 12345))}}, kBadRequest.number),
        Text("GetUserData_NumberBeyondAnyDouble", "GetUserData", R"({"Keys": ["UserInfo"], "PlayFabId": 1e400})",
             int(BackendErrorCode::InvalidParams)),
        Other<op::GetUserData>(
            "TooLong", [](W) { return op::GetUserData{{}, std::vector<std::string>(200'000, "UserInfo")}; },
            BackendErrorCode::InvalidParams),
        Other<op::LoginWithCustomID>("TooLong", [](W) { return op::LoginWithCustomID{{}, std::string(1'100'000, 'k')}; },
                                     BackendErrorCode::InvalidParams),

        // Names that hide a character, or that read as a banned word or as the other player's name.
        Cloud("ZeroWidthInBannedWord", NickNameCreate, {{"NickName", "game\u200Bmaster"}}, kBadNickname),
        Cloud("OverrideAndZeroWidths", NickNameCreate, {{"NickName", "\u202E\u200B\u200B"}}, kBadNickname),
        Cloud("OthersNameAndZeroWidth", NickNameCreate, {{"NickName", "Victim\u200B"}}, kBadNickname),
        Cloud("JoinerInName", NickNameCreate, {{"NickName", "Bl\u200Doop"}}, kBadNickname),
        Cloud("DirectionMark", NickNameCreate, {{"NickName", "\u200FBloop"}}, kBadNickname),
        Cloud("ByteOrderMark", NickNameCreate, {{"NickName", "\uFEFFBloop"}}, kBadNickname),
        Cloud("WordJoiner", NickNameCreate, {{"NickName", "Blo\u2060op"}}, kBadNickname),
        Cloud("NoBreakSpace", NickNameCreate, {{"NickName", "Bl\u00A0oop"}}, kBadNickname),
        Cloud("IdeographicSpace", NickNameCreate, {{"NickName", "Bl\u3000oop"}}, kBadNickname),
        Cloud("LineSeparator", NickNameCreate, {{"NickName", "Bl\u2028oop"}}, kBadNickname),
        Cloud("OnlyFillers", NickNameCreate, {{"NickName", "\u3164\u3164"}}, kBadNickname),
        Cloud("BannedWordInFullWidth", NickNameCreate, {{"NickName", "ｇａｍｅｍａｓｔｅｒ"}}, kBadNickname),
        Cloud("OthersNameInFullWidth", NickNameCreate, {{"NickName", "ＶＩＣＴＩＭ"}}, kNicknameTaken),
        Cloud("OthersNameInRomanNumeral", NickNameCreate, {{"NickName", "\u2164ictim"}}, kNicknameTaken),
        // Names that show blank or without a letter, and names or banned words in letters that look alike.
        Cloud("BrailleBlankAfterOthersName", NickNameCreate, {{"NickName", "Victim\u2800"}}, kBadNickname),
        Cloud("OnlyBrailleBlanks", NickNameCreate, {{"NickName", "\u2800\u2800\u2800"}}, kBadNickname),
        Cloud("OnlyNullNoteheads", NickNameCreate, {{"NickName", "\U0001D159\U0001D159"}}, kBadNickname),
        Cloud("OnlyGapHieroglyphs", NickNameCreate, {{"NickName", "\U00013441\U00013442"}}, kBadNickname),
        Cloud("FillerInOthersName", NickNameCreate, {{"NickName", "Vic\u3164tim"}}, kBadNickname),
        Cloud("VariationSelectorAfterOthersName", NickNameCreate, {{"NickName", "Victim\uFE0F"}}, kBadNickname),
        Cloud("OnlyMarks", NickNameCreate, {{"NickName", "\u0301\u0301\u0301"}}, kBadNickname),
        Cloud("MarkBeforeAnyLetter", NickNameCreate, {{"NickName", "\u0E34Victim"}}, kBadNickname),
        Cloud("NoLetterOrNumber", NickNameCreate, {{"NickName", "__"}}, kBadNickname),
        Cloud("OthersNameInCyrillic", NickNameCreate, {{"NickName", "V\u0456\u0441t\u0456m"}}, kNicknameTaken),
        Cloud("OthersNameInCyrillicCapitals", NickNameCreate, {{"NickName", "VI\u0421TI\u041C"}}, kNicknameTaken),
        Cloud("BannedWordInCyrillic", NickNameCreate, {{"NickName", "g\u0430memaster"}}, kBadNickname),
        Cloud("BannedWordInCyrillicCapital", NickNameCreate, {{"NickName", "\u0412ITCH"}}, kBadNickname),
        Cloud("BannedWordWithCapitalIForL", NickNameCreate, {{"NickName", "HitIer"}}, kBadNickname),
        Cloud("BannedWordWithRnForM", NickNameCreate, {{"NickName", "xgarnernaster"}}, kBadNickname),
    };
    return rows;
}

// Every row of every table of the title file, as text.
using Snapshot = std::map<std::string, std::multiset<std::string>>;

// Reads the file through a connection of its own, so it sees what was committed and not what a
// backend may hold in memory. Tables are found in the schema, so one added by a new feature is
// compared without a change here.
Snapshot TakeSnapshot(const std::string& path) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    Snapshot snapshot;
    // Names that begin with sqlite are the database's own bookkeeping and are left out.
    SQLite::Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    while (tables.executeStep()) {
        const std::string table = tables.getColumn(0).getString();
        SQLite::Statement rows(db, "SELECT * FROM \"" + table + "\"");
        while (rows.executeStep()) {
            std::string row;
            for (int column = 0; column < rows.getColumnCount(); ++column) {
                // The separator goes before every column but the first: the values a, b and 3
                // become "a | b | 3".
                row += (column > 0 ? " | " : "") + rows.getColumn(column).getString();
            }
            // An entry is made by its first row, so an empty table has none. `Changes` therefore
            // has to cope with a table that is in one snapshot and not in the other.
            snapshot[table].insert(row);
        }
    }
    return snapshot;
}

// Leaves out the rows that name the player.
Snapshot Without(Snapshot snapshot, const std::string& playerId) {
    // Looks for the id anywhere in the row's text, so it works for any table, whatever its column
    // is called. A table may be left with an empty set, which makes no difference as `Changes`
    // goes by rows.
    for (auto& [table, rows] : snapshot)
        std::erase_if(rows, [&](const std::string& row) { return Contains(row, playerId); });
    return snapshot;
}

// The rows that came and went, or nothing.
std::string Changes(const Snapshot& before, const Snapshot& after) {
    // Compares in both directions, as a single pass would show only the rows that went or only
    // those that came. A row that was edited appears twice: a balance that drops from 50 to 40
    // gives one line with "-" for the old row and one with "+" for the new.
    std::string changes;
    const auto list = [&](const Snapshot& from, const Snapshot& to, std::string_view sign) {
        for (const auto& [table, rows] : from) {
            const auto found = to.find(table);
            for (const std::string& row : rows) {
                // If the whole table is absent on the other side, all of its rows count as
                // changed.
                if (found == to.end() || !found->second.contains(row)) {
                    changes += std::string(sign) + " " + table + ": " + row + "\n";
                }
            }
        }
    };
    list(before, after, "-");
    list(after, before, "+");
    return changes;
}

// Builds a full world anew for each row: two players with wallets, slimes, runs, payments and a
// battle between them. The forged request thus meets real things to take, and a refusal cannot be
// due to an empty title.
class ForgedRequest : public LocalBackendTest, public testing::WithParamInterface<Forgery> {
protected:
    ForgedRequest() {
        // The other player comes first, because the forger's part needs its arena party to fight
        // and its session to read the log. The work is in void methods since ASSERT_* cannot be
        // used in a constructor's own body.
        BuildOthersState();
        BuildOwnState();
    }

    // Marks the test as failed but goes on, so a step that went wrong here shows up beside the
    // result of the forgery.
    static void Succeeds(const Reply& reply) { EXPECT_EQ(reply.code, 0); }

    static std::vector<ArenaSlimeInfo> Slimes(TestClient& client) {
        return client.Call(GetSlimeInfos).Get<std::vector<ArenaSlimeInfo>>("SlimeInfos");
    }

    // Its first NFT and its rented slime.
    static std::pair<int, int> RentAndSetParty(TestClient& client) {
        // Enough for the rent; the 3 slime stones that the forger has in the end are not, which
        // the row OwnFee of RentSlime relies on.
        client.SetBalance(ECurrency::SS, 10);
        Succeeds(client.Call(RentSlime));
        const std::vector<ArenaSlimeInfo> slimes = Slimes(client);
        // Taken by position: the NFTs that came with the wallet lead the list and the new rental
        // ends it. The wallet must therefore be linked before this is called, and the check on the
        // next line fails if the order ever changes.
        const int nft = slimes.front().Id, rental = slimes.back().Id;
        EXPECT_TRUE(slimes.back().Rental);
        Succeeds(client.Call(SetArenaParty, {{"Ids", ToJsonText(std::vector{nft, rental})}}));
        return {nft, rental};
    }

    static InGameBonusReward StartRun(TestClient& client) {
        // The whole reward is kept, not just an id, because GameEnd wants it sent back and some
        // rows reckon with its maximum finds.
        const Reply reply = client.Call(GameStart, Start());
        EXPECT_EQ(reply.code, 0);
        return reply.Get<InGameBonusReward>("InGameBonusReward");
    }

    // The store's receipt of the player's payment for the product.
    static std::string Pay(TestClient& client, const std::string& productId) {
        std::string receipt;
        client.Edit([&](Context& context, Player&) {
            // Puts a payment on the store's record without redeeming it; ShopBuySave does that
            // with the receipt. `value()` throws if the store issues none, so no row can run with
            // an empty receipt.
            receipt = StoreRecord(context).Issue(client.playerId, productId).value();
        });
        return receipt;
    }

    static std::string EntityOf(TestClient& client) {
        std::string entity;
        client.Edit([&](Context& context, Player&) {
            // Read from the database directly, as the forger's requests need the entity as plain
            // text.
            entity = context.db.First<std::string>("SELECT entity FROM accounts WHERE id = ?", client.playerId).value();
        });
        return entity;
    }

    void BuildOthersState() {
        // The same name that the row OthersDevice tries to link, which is why that request is
        // refused as already claimed. The Facebook token below has its counterpart in a row too.
        TestClient& victim = SignIn("other player");
        world.other = victim.playerId;
        world.otherEntity = EntityOf(victim);
        // The name that many nickname rows imitate, in capitals, full width or look-alike letters.
        // Changing it here would let them through as new names.
        Succeeds(victim.Call(NickNameCreate, {{"NickName", "Victim"}}));
        victim.Get(op::LinkFacebookAccount{"token of the other"});
        // Linked before the steps that follow: the rental and party need its NFTs, and the stake
        // needs its key and tokens.
        victim.LinkWallet(world.otherWallet, {world.otherSerial, world.otherSerial + 1});
        world.otherKey = victim.WalletKey();
        std::tie(world.otherSlime, world.otherRental) = RentAndSetParty(victim);
        Succeeds(victim.Call(TokenStaking, Stake(100, 7, world.otherKey)));
        world.otherRun = StartRun(victim);
        // Left unredeemed, so the row OthersReceipt is refused for the sender and not because the
        // payment was used.
        world.othersReceipt = Pay(victim, "qv.sapphire100");
        // Kept for `BuildOwnState`, which reads the defence log through this client.
        victim_ = &victim;
    }

    void BuildOwnState() {
        // The sign-in itself has already happened, in the initialiser of `me`.
        world.me = me.playerId;
        world.myEntity = EntityOf(me);
        me.LinkWallet(world.myWallet, {world.mySerial, world.mySerial + 1});
        world.myKey = me.WalletKey();
        me.Edit([&](Context& context, Player&) {
            Ledger ledger(context);
            // Opened without an approval for anybody, so the rows that try to link it fail on the
            // approval alone unless they add one themselves.
            EXPECT_TRUE(ledger.OpenWallet(world.spareWallet, "key of the spare", "mnemonic of the spare"));
            ledger.Ban(world.bannedWallet, 30);
        });
        std::tie(world.mySlime, world.myRental) = RentAndSetParty(me);

        // One buff slot is open.
        me.SetBalance(ECurrency::OR, 300);
        // The balance of 300 is the exact fee of this slot. The next one costs 600, which is the
        // fee that the rows name.
        Succeeds(me.Call(OpenArenaBuff, BuffFee("openFee", "OR", 300)));

        world.usedReceipt = Pay(me, "qv.sapphire100");
        // Redeems the first payment, so the same receipt can be sent a second time by the row
        // ReceiptAgain.
        Succeeds(me.Call(ShopBuySave, {{"ShopUID", 10}, {"Receipt", world.usedReceipt}}));
        // Issued for the same product but never redeemed. OtherRowsReceipt offers it for shop row
        // 15, where it must be refused for the product, as nothing else is wrong with it.
        world.smallReceipt = Pay(me, "qv.sapphire100");

        world.paidRun = StartRun(me);
        // Lost at the first round's time-out.
        Time::SkipDate(TimeSpan::FromMinutes(1));
        // Reports the run honestly and so closes it; the row PaidRunAgain sends this very report
        // again.
        Succeeds(me.Call(GameEnd, End(world.paidRun)));
        world.openRun = StartRun(me);
        // Long enough for its first round to be lost, far too short for round 70.
        Time::SkipDate(TimeSpan::FromMinutes(1));

        Succeeds(me.Call(LoginCheck));
        // Claimed here, so that the row Claimed asks for a reward that was already given.
        Succeeds(me.Call(GetQuestReward, {{"questId", 2}}));
        // The mail has to be there, or DividendWithOthersKey would be refused for want of the mail
        // and not for its key.
        me.Grant(std::string(kDividendMailId));

        // A battle against the other player, who keeps its defence log.
        Succeeds(me.Call(GetArenaInfo));
        // GetArenaInfo goes first because an opponent has to be one that the backend offered; a
        // rival outside the list gets `kOpponentGone`.
        const Reply start = me.Call(StartArena, {{"Opponent", world.other}, {"isAds", false}});
        Succeeds(start);
        const FoughtBattle battle = Fight(me, start, 1);
        // Lets the time pass that the battle claims to have taken, as a report that is ahead of
        // the real clock is refused.
        Time::SkipDate(TimeSpan::FromSeconds(battle.seconds));
        Succeeds(me.Call(EndArena, battle.Parameters()));
        // The log is asked for by the defender, so its id is one that the forger has no right to
        // open. `at(0)` throws if the battle left no log.
        world.otherLog = victim_->Call(GetArenaBattleLog).Get<std::vector<ArenaBattleLogDB>>("LogInfos").at(0).Id;

        // Asked again after the battle, so that the ids are those on offer when the forged request
        // arrives.
        const auto offered = me.Call(GetArenaInfo).Get<std::vector<ArenaPartyInfo>>("OpponentInfos");
        // Needed before `front()`, which has no meaning on an empty list.
        ASSERT_FALSE(offered.empty());
        world.offeredOpponent = offered.front().PlayFabId;
        me.Edit([&](Context& context, Player&) {
            for (const std::string& rival :
                 context.db.All<std::string>("SELECT id FROM arena_teams WHERE player IS NULL ORDER BY id")) {
                // Goes through the teams that belong to no player and keeps the last one that is
                // not on offer. If all of them were on offer the name would stay empty, and the
                // assertion below stops the building.
                if (!FindBy(offered, &ArenaPartyInfo::PlayFabId, rival)) world.rivalNotOffered = rival;
            }
        });
        ASSERT_FALSE(world.rivalNotOffered.empty());

        // These come last because the steps above spend and earn the same currencies. Each balance
        // is kept too small for what the rows try to buy: 50 against a spin of 100, 3 against an
        // expedition of 5. Raising one could turn a refusal into a purchase.
        me.SetBalance(ECurrency::OR, 50);
        me.SetBalance(ECurrency::SA, 2);
        me.SetBalance(ECurrency::SS, 3);
        me.Edit([&](Context& context, Player&) {
            Ledger ledger(context);
            // Empties the wallet first, so that it ends at exactly 20 whatever the linking and the
            // steps since have left in it. That is less than the stake of 100 and less than the
            // price of an NFT.
            ledger.Debit(world.myWallet, ledger.Balance(world.myWallet));
            ledger.Credit(world.myWallet, Tokens::Whole(20));
        });
    }

    // The answer's server code, or the operation's error.
    int Send(const Forgery& row, TestClient& sender) {
        // A request in JSON is built only now, from the World as the row's preparation left it.
        const std::string text = row.text ? row.text(world) : row.request(world).Dump();
        // Sent as text, so the request reaches the backend as written and the typed client cannot
        // correct or reject it on the way.
        const auto answer = FromJsonText<BackendAnswer>(sender.SendText(row.operation, text));
        // An operation that failed has no result to read, so this has to be asked first.
        if (answer.Error) return int(answer.Error->Error);
        if (row.operation != op::ExecuteFunction::kRecordName) return kAnswered;
        // A cloud function's own code lies two levels down: the operation's result holds the
        // function's result, and that holds the ErrorCode, which is 0 for success.
        return FromJson<ReturnObject>(FromJson<op::ExecuteFunction::Result>(answer.Result).FunctionResult).ErrorCode;
    }

    // Both players and a sender who signed in again share this one title file, so a single
    // snapshot covers them all.
    Snapshot State() const { return TakeSnapshot(me.backend.FilePath()); }

    // This and `me` are initialised before the constructor's body runs, so the builders can use
    // both.
    World world;
    TestClient& me = SignIn("forger");

private:
    // Not owned; it points to the client that the fixture's SignIn handed out, and is null until
    // `BuildOthersState` has run.
    TestClient* victim_ = nullptr;
};

TEST_P(ForgedRequest, ChangesNothing) {
    const Forgery& row = GetParam();
    // Before the snapshots, so the honest steps do not count as changes, and before the tables are
    // replaced: in PaidInKickTime the revive is bought under the usual tables, and the kick time
    // begins afterwards.
    if (row.prepare) row.prepare(me, world);
    // A backend reads each table once, so the forger signs in again on one that reads the row's tables.
    for (const auto& [name, json] : row.tables) SetTable(name, json);
    TestClient& sender = row.tables.empty() ? me : SignIn("forger");
    // Taken after the new sign-in, which may write to the file itself.
    const Snapshot before = State();

    // An expectation and not an assertion, so the rows are compared even when the code is wrong.
    // That shows whether an unexpected answer also changed something.
    EXPECT_EQ(Send(row, sender), row.code);

    const Snapshot after = State();
    if (row.endsOwnAccount) {
        // The forger's own rows may go, so they are left out on both sides. If the request had
        // reached the account it names, the other player's rows would show up here.
        EXPECT_EQ(Changes(Without(before, world.me), Without(after, world.me)), "");
    } else {
        EXPECT_EQ(Changes(before, after), "");
    }
}

// The row's name replaces the running number, so a failure reads ChangesNothing/SpinRoulette_Zero
// and a single row can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(AllFunctions, ForgedRequest, testing::ValuesIn(Forgeries()),
                         [](const testing::TestParamInfo<Forgery>& info) { return info.param.name; });

}  // namespace
