/*
 * Checks how the local backend treats accounts: sign-in keys, bans, access to player data, daily
 * tickets and timed boosts, nicknames, the version gate, wallet links and the keeping of secrets.
 * Requests take two routes, the typed operations in op and the server functions run by name
 * through Call, and several rules are tried on both because either could change the same state.
 * Edit reaches behind the client to the title's database and the player, which sets up states that
 * no request here produces. Time moves by skipping the clock, so bans, refills and expiries are
 * tested without waiting.
 */
#include <filesystem>

#include "local/backend/Accounts.h"
#include "local/backend/Call.h"
#include "platform/base/Time.h"
#include "platform/system/Application.h"
#include "platform/system/Files.h"
#include "records/Mail.h"
#include "support/LocalBackendTest.h"

using namespace local;
using enum BackendErrorCode;
using enum EServerFunction;

// Codes that server functions put in their replies; the typed operations report a BackendErrorCode
// instead, so one refusal can show as 112 on one route and as InvalidParams on the other.
constexpr int kBadNickname = 100, kNicknameTaken = 101, kOtherWalletLinked = 111, kWalletNotApproved = 112,
              kNoSuchMail = 610;

namespace {

class BackendAccount : public LocalBackendTest {
protected:
    // Gives an empty optional for a successful answer, so a request that should have been refused
    // fails the comparison instead of reading an error that is not there.
    static std::optional<BackendErrorCode> ErrorOf(const BackendAnswer& answer) {
        return answer.Error ? std::optional(answer.Error->Error) : std::nullopt;
    }
};

TEST_F(BackendAccount, AKeyLeadsBackToItsAccountWithinItsKindOnly) {
    const std::string playerId = SignIn("same").playerId;
    TestClient& client = NewClient();
    EXPECT_EQ(ErrorOf(client.Send(op::GetUserInventory())), NotAuthenticated);
    EXPECT_EQ(client.SignIn(""), InvalidParams);
    // The key exists already as a custom id, yet it is unknown to Apple sign-in. This has to come
    // before the next statement, which creates the Apple account.
    EXPECT_EQ(ErrorOf(client.Send(op::LoginWithApple{{.CreateAccount = false}, "same"})), AccountNotFound);
    const std::set<std::string> ids{playerId, client.Get(op::LoginWithApple{{}, "same"}).PlayFabId,
                                    client.Get(op::LoginWithGoogleAccount{{}, "same"}).PlayFabId,
                                    client.Get(op::LoginWithFacebook{{}, "same"}).PlayFabId};
    // One text used with four kinds of sign-in gives four separate accounts; a shared lookup would
    // make the set smaller.
    EXPECT_EQ(ids.size(), 4);
    EXPECT_EQ(SignIn("same").playerId, playerId);
}

TEST_F(BackendAccount, AClaimedIdentityMovesOnlyByForce) {
    TestClient& holder = SignIn("mail user");
    holder.Get(op::LinkFacebookAccount{"token"});
    TestClient& guest = SignIn("guest");
    EXPECT_EQ(ErrorOf(guest.Send(op::LinkCustomID{"mail user"})), LinkedIdentifierAlreadyClaimed);
    EXPECT_EQ(ErrorOf(guest.Send(op::LinkFacebookAccount{"token"})), LinkedAccountAlreadyClaimed);
    // The refused attempts must have moved nothing, so the key still opens the holder's account.
    EXPECT_EQ(SignIn("mail user").playerId, holder.playerId);

    guest.Get(op::LinkCustomID{"mail user", true});
    guest.Get(op::LinkFacebookAccount{"token", true});
    // After the forced links two custom ids lead to the guest: the one taken over and its own. The
    // holder's running session goes on, but its account has lost the Facebook link.
    EXPECT_EQ(SignIn("mail user").playerId, guest.playerId);
    EXPECT_EQ(SignIn("guest").playerId, guest.playerId);
    EXPECT_TRUE(guest.Get<op::GetAccountInfo>().FacebookInfo);
    EXPECT_FALSE(holder.Get<op::GetAccountInfo>().FacebookInfo);
}

TEST_F(BackendAccount, ABanStopsSignInsAndRunningSessionsUntilItEnds) {
    TestClient& client = SignIn();
    client.Edit(
        [&](Context& title, Player& player) { Accounts(title).Ban(player.Id(), "Cheating", start.AddDays(1)); });
    // This session began before the ban, so the ban has to be looked up on each request and not
    // just at sign-in.
    const PlayFabError error = client.Send(op::GetTime()).Error.value();
    EXPECT_EQ(error.Error, AccountBanned);
    // The details are keyed by the reason of the ban, and the first entry under it is the time it
    // ends.
    EXPECT_EQ(FromJson<DateTime>(error.ErrorDetails["Cheating"].AsArray().at(0)), start.AddDays(1));
    EXPECT_EQ(NewClient().SignIn("first player"), AccountBanned);
    // Force does not help here, or a banned player could carry the key over to a fresh account.
    EXPECT_EQ(ErrorOf(SignIn("other").Send(op::LinkCustomID{"first player", true})), AccountBanned);

    // The ban lasts until start plus one day, and the skip lands on that moment: the end itself no
    // longer counts as banned.
    Time::SkipDate(TimeSpan::FromDays(1));
    EXPECT_EQ(NewClient().SignIn("first player"), std::nullopt);
}

TEST_F(BackendAccount, APlayerReachesOnlyTheirOwnDataAndWritesOnlyTheClientsKeys) {
    TestClient& client = SignIn();
    TestClient& other = SignIn("other");
    client.Get(op::UpdateUserData{{{"LoginSession", "A"}}});
    EXPECT_EQ(ErrorOf(other.Send(op::GetUserData{client.playerId})), NotAuthorized);
    EXPECT_EQ(ErrorOf(other.Send(op::GetAccountInfo{client.playerId})), NotAuthorized);
    EXPECT_EQ(
        ErrorOf(other.Send(op::ExecuteFunction{client.Get<op::GetAccountInfo>().TitlePlayerAccount, "LoginCheck"})),
        NotAuthorized);
    // Each update pairs a key the client may write with one it may not. The whole update must
    // fail: if it were applied in part, LoginSession would read "B" below.
    for (const char* key : {"UserInfo", "ShopBuyList", "StakingData", "Training"}) {
        EXPECT_EQ(ErrorOf(client.Send(op::UpdateUserData{{{"LoginSession", "B"}, {key, "{}"}}})), NotAuthorized);
    }
    // Signing in again reaches the same account. Training was asked for too, and its absence shows
    // that the refused write left nothing behind.
    EXPECT_THAT(SignIn().Get(op::GetUserData{client.playerId, {"LoginSession", "Training"}}).Data.value(),
                testing::ElementsAre(testing::Pair("LoginSession", "A")));
}

TEST_F(BackendAccount, TicketsAreRefilledOnceADayAndASurplusStays) {
    TestClient& client = SignIn();
    const auto useTicket = [&] { client.Edit([](Context&, Player& player) { player.Consume(TicketItemId()); }); };
    // A new player starts with five tickets, and these calls use them up.
    for (int i = 0; i < 5; ++i) useTicket();
    // Fifteen hours after the start comes midnight, when the refill is due. One second earlier the
    // count must still be zero.
    Time::SkipDate(TimeSpan::FromHours(15) - TimeSpan::FromSeconds(1));
    EXPECT_EQ(client.Uses(TicketItemId()), 0);

    Time::SkipDate(TimeSpan::FromSeconds(1));
    const Reply login = client.Call(LoginCheck);
    EXPECT_EQ(login.Get<ItemInstance>("ItemInstance").RemainingUses, 5);
    EXPECT_EQ(login.Get<DateTime>("UtcTime"), DateTime(2026, 1, 6));
    useTicket();
    // A count read later on the same day does not trigger another refill, so the used ticket stays
    // used.
    EXPECT_EQ(client.Uses(TicketItemId()), 4);

    // The refill raises the count to five but neither adds to nor cuts a larger one: 4 and 5
    // granted make 9, and the next day it is still 9.
    client.Grant("ticket.5");
    Time::SkipDate(TimeSpan::FromDays(1));
    EXPECT_EQ(client.Uses(TicketItemId()), 9);
}

TEST_F(BackendAccount, ABoostIsExtendedByASecondGrantAndThenExpires) {
    TestClient& client = SignIn();
    const auto isActive = [&] {
        // The boost is recognised by a part of its display name, so a change of that name in the
        // catalog breaks this test and not the boost.
        return std::ranges::any_of(client.Get<op::GetUserInventory>().Inventory,
                                   [](const ItemInstance& item) { return Contains(item.DisplayName, "478"); });
    };
    client.Grant("mineboost.1");
    client.Grant("mineboost.1");
    // The two grants have to add up to more than 13.9 days. If the second merely replaced the
    // first, the boost would have to last that long by itself.
    Time::SkipDate(TimeSpan::FromDays(13.9));
    EXPECT_TRUE(isActive());
    Time::SkipDate(TimeSpan::FromDays(30));
    EXPECT_FALSE(isActive());
    // A grant after the expiry counts from now. Added to the old end, which is long past, it could
    // leave the boost expired at once.
    client.Grant("mineboost.1");
    EXPECT_TRUE(isActive());
}

TEST_F(BackendAccount, NicknamesAreCheckedUniqueAndFinal) {
    const auto create = [](TestClient& client, const char* name) {
        return client.Call(NickNameCreate, {{"NickName", name}}).code;
    };
    TestClient& first = SignIn();
    TestClient& second = SignIn("second");
    EXPECT_EQ(create(first, "Bloop"), 0);
    // Sending the name one already has succeeds, so a repeated request does no harm; a different
    // name is refused because the first one is final.
    EXPECT_EQ(create(first, "Bloop"), 0);
    EXPECT_NE(create(first, "Renamed"), 0);
    // Refused in turn for being empty, one character, seventeen characters, holding a space,
    // holding a line break, containing a reserved word, and matching a taken name in another case.
    // Only a refusal is required, not a certain code.
    for (const char* name : {"", "a", "seventeen-letters", "a b", "a\nb", "xGameMasterx", "bLOOP"}) {
        EXPECT_NE(create(second, name), 0) << name;
    }
    EXPECT_EQ(create(second, "史莱姆"), 0);
    EXPECT_EQ(second.Call(LoginCheck).Get<PUserInfo>("UserInfo").nickName, "史莱姆");
}

// A real name of each language of the game, with its vowel signs, marks and ideographs, and the same name as another
// player could write it: in other letters that read alike, or with a character that does not show.
TEST_F(BackendAccount, ANameOfEachLanguageIsTakenOnceInEveryFormThatReadsAlike) {
    struct Case {
        const char* name;
        const char* alike;
        int code;
    };
    // Forms that differ in width, case or the way a letter is composed fold to the same name and
    // count as taken. Those with a zero-width character (U+200C, U+200B, U+FEFF) are refused as
    // bad names before it matters whose name they resemble.
    const Case cases[] = {
        {"Bloop", "ＢＬＯＯＰ", kNicknameTaken}, {"Dewi", "DEWI", kNicknameTaken},
        {"प्रिया", "प्\u200Cरिया", kBadNickname},  {"ज़ोया", "\u095B\u094B\u092F\u093E", kNicknameTaken},
        {"ณัฐวุฒิ", "ณัฐวุฒิ\u200B", kBadNickname},    {"สำราญ", "ส\u0E4D\u0E32ราญ", kNicknameTaken},
        {"李娜", "\uF9E1娜", kNicknameTaken},    {"陳美玲", "陳美玲\uFEFF", kBadNickname},
    };
    for (const auto& [name, alike, code] : cases) {
        SCOPED_TRACE(name);
        // Nicknames are final, so each case needs two accounts of its own.
        TestClient& first = SignIn(std::string("first ") + name);
        TestClient& second = SignIn(std::string("second ") + name);
        EXPECT_EQ(first.Call(NickNameCreate, {{"NickName", name}}).code, 0);
        // The name comes back as it was typed; the folded form serves for comparison and must not
        // replace it.
        EXPECT_EQ(first.Call(LoginCheck).Get<PUserInfo>("UserInfo").nickName, name);
        EXPECT_EQ(second.Call(NickNameCreate, {{"NickName", alike}}).code, code);
        EXPECT_EQ(second.Call(LoginCheck).Get<PUserInfo>("UserInfo").nickName, "");
    }
}

// A few real names of each language, all taken side by side, with their vowel signs, marks and ideographs; then
// names that show as one of them in letters of another script, in another case or in a look-alike letter, and names
// that show blank or without a letter.
TEST_F(BackendAccount, HonestNamesStandSideBySideAndNoneThatLooksLikeThemOrShowsBlank) {
    // Some of these differ by little, such as ดา, ตา and คา, or 王伟 and 王偉, so look-alike matching
    // that is too broad fails here. Length cannot be counted in bytes either: ณัฐวุฒิ takes 21
    // bytes in UTF-8, more than the seventeen characters refused above.
    const char* honest[] = {"Bloop",  "Amelia", "William", "Oliver", "Ivan",   "Lily",  "Dewi", "Budi",
                            "Siti",   "Wayan",  "Rahmat",  "Putri",  "प्रिया",  "राहुल",  "अमित", "अंजलि",
                            "आदित्य",  "कृष्ण",    "लक्ष्मी",   "ณัฐวุฒิ",   "สมชาย",  "ดา",    "ตา",   "คา",
                            "ซี",      "ชี",      "แดง",     "มาลี",    "李娜",   "王伟",  "张伟", "刘洋",
                            "王一博", "陳美玲", "王偉",    "劉洋",   "林志玲", "周杰倫"};
    for (const char* name : honest) {
        EXPECT_EQ(SignIn(std::string("honest ") + name).Call(NickNameCreate, {{"NickName", name}}).code, 0) << name;
    }
    struct Case {
        const char* name;
        int code;
    };
    // These run after the honest names are taken, since a look-alike is refused only against a
    // name that exists. The blank U+2800 is a symbol and not white space to Unicode, so a check
    // for spaces alone would let it through.
    const Case others[] = {
        {"\u0412l\u043E\u043Ep", kNicknameTaken},                        // Cyrillic В and о
        {"BIoop", kNicknameTaken},                                       // a capital I for the l
        {"BL00P", kNicknameTaken},                                       // zeros for the O
        {"\u0905\u093E\u0926\u093F\u0924\u094D\u092F", kNicknameTaken},  // आदित्य as अ and the vowel sign
        {"\u0E40\u0E40\u0E14\u0E07", kNicknameTaken},                    // แดง with two sara e
        {"\u738B\u30FC\u535A", kNicknameTaken},                          // 王一博 with the katakana long mark
        {"Bloop\u2800", kBadNickname},
        {"\u0E31\u0E14\u0E32", kBadNickname},  // a Thai vowel sign before any letter
        {"\u2661\u2661", kBadNickname},
    };
    for (const auto& [name, code] : others) {
        EXPECT_EQ(SignIn(std::string("other ") + name).Call(NickNameCreate, {{"NickName", name}}).code, code) << name;
    }
}

// A title whose names were matched by lower case only, with a name taken in full width.
TEST_F(BackendAccount, NamesTakenBeforeAreMatchedInTheNameFormToo) {
    TestClient& first = SignIn();
    first.Edit([&](Context& title, Player&) {
        // Brings back the older column name and removes the seeds row that marks the conversion as
        // done, so that the conversion has to run again on this data.
        title.db.ExecuteScript(R"(
            ALTER TABLE nicknames RENAME COLUMN form TO lower_case;
            DELETE FROM seeds WHERE name = 'nicknames match in their name form')");
        // Written straight into the table, since the nickname function would store the folded
        // form. Left unconverted, the full-width text would not equal "bloop" and the name could
        // be taken twice.
        title.db.Execute("INSERT INTO nicknames VALUES (?, ?)", first.playerId, "ｂｌｏｏｐ");
    });
    TestClient& second = SignIn("second");
    EXPECT_EQ(second.Call(NickNameCreate, {{"NickName", "Bloop"}}).code, kNicknameTaken);
    // An unrelated name stays free, so the conversion does not simply block everything.
    EXPECT_EQ(second.Call(NickNameCreate, {{"NickName", "Blob"}}).code, 0);
}

// A title whose names were matched in their folded form only, with a name taken in Cyrillic capitals.
TEST_F(BackendAccount, NamesTakenBeforeAreMatchedInWhatTheyLookLike) {
    TestClient& first = SignIn();
    ASSERT_EQ(first.Call(NickNameCreate, {{"NickName", "\u0412l\u043E\u043Ep"}}).code, 0);
    first.Edit([&](Context& title, Player&) {
        // Empties the table of looks along with its seeds row, so the looks have to be worked out
        // again from the stored forms.
        title.db.ExecuteScript(R"(
            DELETE FROM nickname_looks;
            DELETE FROM seeds WHERE name = 'nicknames match in what they look like')");
        // Lower case but still Cyrillic, which is as far as folding goes. The update has no
        // condition because this test has taken just one name.
        title.db.Execute("UPDATE nicknames SET form = ?", "\u0432l\u043E\u043Ep");
    });
    TestClient& second = SignIn("second");
    EXPECT_EQ(second.Call(NickNameCreate, {{"NickName", "Bloop"}}).code, kNicknameTaken);
    EXPECT_EQ(second.Call(NickNameCreate, {{"NickName", "BIoop"}}).code, kNicknameTaken);
    EXPECT_EQ(second.Call(NickNameCreate, {{"NickName", "Blob"}}).code, 0);
}

TEST_F(BackendAccount, TheVersionGateLetsThisBuildInAndSendsOthersToUpdate) {
    TestClient& client = SignIn();
    const Reply own = client.Call(CenterServer, {{"ClientVersion", Application::Version()}, {"ClientPlatForm", 0}});
    EXPECT_EQ(own.Get<EUpdateType>("UpdateType"), EUpdateType::None);
    EXPECT_EQ(own.Get<EServerOpenStatus>("ServerOpenStatus"), EServerOpenStatus::Online);
    // An outdated version still gets a proper answer, and the update type in it is what sends the
    // player to update.
    EXPECT_EQ(
        client.Call(CenterServer, {{"ClientVersion", "0.9"}, {"ClientPlatForm", 0}}).Get<EUpdateType>("UpdateType"),
        EUpdateType::ForceUpdate);
}

TEST_F(BackendAccount, AWalletBelongsToOneAccountAtATime) {
    TestClient& first = SignIn();
    TestClient& second = SignIn("second");
    first.LinkWallet("0.0.1");
    // The linked wallet's id serves as the account's display name, and that is how a client learns
    // of the link when it signs in.
    EXPECT_EQ(NewClient().Get(op::LoginWithCustomID{{}, "first player"}).Profile.value().DisplayName, "0.0.1");
    EXPECT_NE(first.Call(RegisterAccountId, {{"AccountID", "0.0.2"}}).code, 0);
    EXPECT_NE(second.Call(RegisterAccountId, {{"AccountID", "0.0.x"}}).code, 0);
    EXPECT_EQ(ErrorOf(second.Send(op::UpdateUserTitleDisplayName{"0.0.1"})), NameNotAvailable);

    // Setting the display name to the account's own entity id unlinks the wallet. Only then can
    // the first player register another one and the second player take over 0.0.1.
    first.Get(op::UpdateUserTitleDisplayName{first.Get<op::GetAccountInfo>().TitlePlayerAccount.Id});
    first.ApproveWallet("0.0.2");
    EXPECT_EQ(first.Call(RegisterAccountId, {{"AccountID", "0.0.2"}}).code, 0);
    second.ApproveWallet("0.0.1");
    second.Get(op::UpdateUserTitleDisplayName{"0.0.1"});
    // Tokens belong to the wallet and not to the account: once 0.0.1 has changed hands, its 1000
    // show for the second player.
    EXPECT_EQ(first.TokenBalance(), 0);
    EXPECT_EQ(second.TokenBalance(), 1000);
}

// Whoever sends the wallet's id, a wallet links only when the wallet app approved it for this player, and each
// approval links once.
TEST_F(BackendAccount, AWalletLinksOnlyWithTheWalletAppsApprovalForThisPlayer) {
    TestClient& client = SignIn();
    TestClient& other = SignIn("second");
    other.ApproveWallet("0.0.5");
    client.ApproveWallet("0.0.6");
    // The three wallets tried below are approved for the other player, approved for an unknown
    // one, and not approved at all. Each must fail on both routes.
    client.Edit([](Context& title, Player&) { Ledger(title).ApproveAttach("0.0.7", "nobody"); });
    for (const std::string wallet : {"0.0.5", "0.0.7", "0.0.8"}) {
        EXPECT_EQ(client.Call(RegisterAccountId, {{"AccountID", wallet}}).code, kWalletNotApproved) << wallet;
        EXPECT_EQ(ErrorOf(client.Send(op::UpdateUserTitleDisplayName{wallet})), InvalidParams) << wallet;
    }
    // Linking takes both calls, and one approval has to carry the pair: registering must not leave
    // the display name change without it.
    EXPECT_EQ(client.Call(RegisterAccountId, {{"AccountID", "0.0.6"}}).code, 0);
    client.Get(op::UpdateUserTitleDisplayName{"0.0.6"});
    // The linked wallet again changes nothing.
    EXPECT_EQ(client.Call(RegisterAccountId, {{"AccountID", "0.0.6"}}).code, 0);
    client.Get(op::UpdateUserTitleDisplayName{"0.0.6"});

    // Unlinking does not bring the spent approval back, so linking the same wallet again needs a
    // new one.
    client.Get(op::UpdateUserTitleDisplayName{client.Get<op::GetAccountInfo>().TitlePlayerAccount.Id});
    EXPECT_EQ(client.Call(RegisterAccountId, {{"AccountID", "0.0.6"}}).code, kWalletNotApproved);
    EXPECT_EQ(ErrorOf(client.Send(op::UpdateUserTitleDisplayName{"0.0.6"})), InvalidParams);
    // The client's failed tries for 0.0.5 did not use up the approval that belongs to the other
    // player.
    other.Get(op::UpdateUserTitleDisplayName{"0.0.5"});
}

// Every way of changing the linked wallet takes a wallet change ticket, and a ticket pays for one change. The change
// uses it up at once, and its claim from the mail afterwards takes nothing more.
TEST_F(BackendAccount, TheLinkedWalletChangesOnlyForAWalletChangeTicket) {
    TestClient& client = SignIn();
    const std::string entity = client.Get<op::GetAccountInfo>().TitlePlayerAccount.Id;
    client.LinkWallet("0.0.1");
    // The new wallet is approved beforehand, so the refusals that follow come from the wallet
    // still linked and not from a missing approval.
    client.ApproveWallet("0.0.2");
    EXPECT_EQ(client.Call(RegisterAccountId, {{"AccountID", "0.0.2"}}).code, kOtherWalletLinked);
    EXPECT_EQ(ErrorOf(client.Send(op::UpdateUserTitleDisplayName{"0.0.2"})), InvalidParams);

    // A new player has one ticket waiting in the mail. Unlinking spends it, and linking the next
    // wallet then works with none left.
    ASSERT_EQ(client.Uses(std::string(kWalletChangeMailId)), 1);
    client.Get(op::UpdateUserTitleDisplayName{entity});
    EXPECT_EQ(client.Uses(std::string(kWalletChangeMailId)), 0);
    client.Get(op::UpdateUserTitleDisplayName{"0.0.2"});
    EXPECT_EQ(ErrorOf(client.Send(op::UpdateUserTitleDisplayName{entity})), InvalidParams);
    // The spent ticket's mail can still be claimed once, but it pays for nothing: the unlink after
    // it is refused as before.
    EXPECT_EQ(client.Call(MailReceive, {{"ItemID", std::string(kWalletChangeMailId)}}).code, 0);
    EXPECT_EQ(client.Call(MailReceive, {{"ItemID", std::string(kWalletChangeMailId)}}).code, kNoSuchMail);
    EXPECT_EQ(ErrorOf(client.Send(op::UpdateUserTitleDisplayName{entity})), InvalidParams);
    EXPECT_EQ(NewClient().Get(op::LoginWithCustomID{{}, "first player"}).Profile.value().DisplayName, "0.0.2");

    client.Grant(std::string(kWalletChangeMailId));
    client.Get(op::UpdateUserTitleDisplayName{entity});
    // A ticket does not replace the approval. The one for 0.0.1 was used when that wallet was
    // first linked.
    EXPECT_EQ(client.Call(RegisterAccountId, {{"AccountID", "0.0.1"}}).code, kWalletNotApproved);
}

TEST_F(BackendAccount, ABannedWalletCannotBeLinkedUntilTheBanEnds) {
    TestClient& client = SignIn();
    // With the approval in place, the ban is the one thing that can stop the link.
    client.ApproveWallet("0.0.1");
    client.Edit([](Context& title, Player&) { Ledger(title).Ban("0.0.1", 3); });
    const Reply banned = client.Call(RegisterAccountId, {{"AccountID", "0.0.1"}});
    // The reply to a banned wallet tells when the ban began and how many days it lasts, and the
    // client can work out the end from these.
    EXPECT_EQ(banned.Get<DateTime>("Created"), start);
    EXPECT_EQ(banned.Get<int>("Limite_day"), 3);
    EXPECT_EQ(ErrorOf(client.Send(op::UpdateUserTitleDisplayName{"0.0.1"})), InvalidParams);

    Time::SkipDate(TimeSpan::FromDays(3));
    // Three days on, the ban is over and the reply carries no ban data. The approval given before
    // the ban can still be there.
    EXPECT_TRUE(client.Call(RegisterAccountId, {{"AccountID", "0.0.1"}}).values.empty());
    client.LinkWallet("0.0.1");
}

TEST_F(BackendAccount, NoSecretReachesTheDiskOrTheLog) {
    TestClient& client = SignIn("the guest key");
    client.Get(op::LinkFacebookAccount{"the access token"});
    client.LinkWallet();
    // Both the key and the mnemonic are accepted as privateKey, so each is sent once to give it
    // the chance to leak.
    for (const std::string& secret : {client.WalletKey(), client.WalletMnemonic()}) {
        const Json::Object exchange{
            {"TokenExchangeType", "TokenToOri"}, {"ExchangeCount", "1"}, {"privateKey", secret}};
        EXPECT_EQ(client.Call(TokenExchange, exchange).code, 0);
    }

    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        if (file.is_regular_file()) stored += Files::Read(file.path()).value();
    }
    // Proves that the search works: the wallet id is stored in readable form and must be found.
    // Without this, an empty or unreadable folder would pass the checks below.
    ASSERT_TRUE(Contains(stored, client.wallet));
    for (const std::string& secret :
         {client.WalletKey(), client.WalletMnemonic(), std::string("the guest key"), std::string("the access token")}) {
        // Covers the sign-in key and the access token as well as the wallet's secrets, in the
        // files and in the log.
        EXPECT_FALSE(Contains(stored, secret) || WasLogged(secret)) << secret;
    }
}

}  // namespace
