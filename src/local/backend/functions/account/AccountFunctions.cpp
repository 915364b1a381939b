#include "local/backend/Accounts.h"
#include "local/backend/Call.h"
#include "local/backend/Ledger.h"
#include "local/backend/functions/Features.h"
#include "platform/base/Lists.h"
#include "platform/base/Names.h"
#include "platform/system/Resources.h"
#include "records/InfiniteMode.h"
#include "strings/Login.h"

namespace local {
namespace {

const ServerCode kBadNickname{100, Str::NicknameRefused};
const ServerCode kNicknameTaken{101, Str::ServerNicknameTaken};
const ServerCode kNicknameAlreadySet{102, Str::ServerNicknameAlreadySet};
const ServerCode kBadWalletId{110, Str::ServerBadWalletId};
const ServerCode kOtherWalletLinked{111, Str::ServerOtherWalletLinked};
const ServerCode kWalletNotApproved{112, Str::ServerWalletNotApproved};

constexpr int kShortestNickname = 2;
constexpr int kLongestNickname = 16;

// A version that "ServerStatus" does not list has to update.
void CenterServer(Call& call) {
    const auto version = call.Param<std::string>("ClientVersion");
    const int platform = call.Param<int>("ClientPlatForm");
    const ServerStatus* status = FindIf(call.tables.Rows<ServerStatus>(), [&](const ServerStatus& row) {
        return row.ClientVersion == version && row.ClientPlatForm == platform;
    });
    call.Answer("PatchType", status ? status->PatchType : int(EPatchType::Real));
    call.Answer("UpdateType", status ? status->UpdateType : int(EUpdateType::ForceUpdate));
    call.Answer("ServerOpenStatus", status ? status->ServerOpenStatus : int(EServerOpenStatus::Online));
}

void LoginCheck(Call& call) {
    call.Emit(LoggedIn{});
    call.Answer("UserInfo", call.player.UserInfo());
    call.Answer("UtcTime", call.now);
    if (const auto ticket = call.player.Item(TicketItemId())) call.Answer("ItemInstance", *ticket);
}

// A name may hold no character that does not show as itself, and meets the banned words in the name form, so that no
// other width, case, compatibility form or look-alike letter lets a word through. The form of the name as it looks
// also counts, where a capital stands for a small letter ("sIut"). A name whose form is empty would show blank.
bool IsAcceptableNickname(const std::string& name) {
    const int length = Utf16Length(name);
    if (length < kShortestNickname || length > kLongestNickname || HasHiddenCharacter(name)) return false;
    const std::string form = NameForm(name), looks = NameForm(NameLook(name));
    if (form.empty()) return false;
    const Json banned = Json::Parse(Resources::LoadText("Json/BannedWords").value_or("[]"));
    return std::ranges::none_of(banned.AsArray(), [&](const Json& row) {
        const std::string word = NameForm(row["BannedWord"].AsString());
        return !word.empty() && (Contains(form, word) || Contains(looks, word));
    });
}

void NickNameCreate(Call& call) {
    const auto name = call.Param<std::string>("NickName");
    PUserInfo info = call.player.UserInfo();
    // The same name again is a retry after a lost answer.
    if (info.nickName.empty() || info.nickName != name) {
        Require(info.nickName.empty(), kNicknameAlreadySet);
        Require(IsAcceptableNickname(name), kBadNickname);
        // Unique in the name form and in its look, so that no name passes for another in the rankings and logs.
        Require(
            call.db.Execute("INSERT OR IGNORE INTO nicknames VALUES (?, ?)", call.player.Id(), NameForm(name)) > 0 &&
                call.db.Execute("INSERT OR IGNORE INTO nickname_looks VALUES (?, ?)", call.player.Id(),
                                NameLook(name)) > 0,
            kNicknameTaken);
        info.nickName = name;
        call.player.SetUserInfo(info);
    }
    call.Answer("UserInfo", info);
}

// Only vets the wallet: the linked one, or else one that the wallet app approved for this player. The client links it
// afterwards, by making it the display name.
void RegisterAccountId(Call& call) {
    const auto wallet = call.Param<std::string>("AccountID");
    Require(IsWalletId(wallet), kBadWalletId);
    const std::optional<std::string> linked = call.player.Wallet();
    Require(linked.value_or(wallet) == wallet, kOtherWalletLinked);
    Require(linked || Ledger(call).IsAttachApproved(wallet, call.player.Id()), kWalletNotApproved);
    if (const auto ban = Ledger(call).BanOf(wallet)) {
        call.Answer("Created", ban->start);
        call.Answer("Limite_day", ban->days);
    }
}

void GetUserInventoryData(Call& call) {
    const auto map = call.Param<PInfinityMap>("mapID");
    call.Answer("result", map == PInfinityMap::Normal || call.player.OwnsItemNumbered(int(map)));
}

// The client reports the rooms that its player lives in. Nothing reads them yet, so they are only vetted.
void Residence(Call& call) {
    const auto rooms = call.Param<std::vector<int>>("ResidenceUid");
    Require(!rooms.empty() && std::ranges::all_of(rooms, [](int room) { return room > 0; }), kBadRequest);
}

void DeleteAccount(Call& call) {
    Accounts(call).Delete(call.player.Id());
}

}  // namespace

void RegisterAccountFunctions(Functions& functions) {
    functions.AddTables(R"(
        CREATE TABLE IF NOT EXISTS nicknames (
            player TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
            lower_case TEXT NOT NULL UNIQUE);
        CREATE TABLE IF NOT EXISTS nickname_looks (
            player TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
            look TEXT NOT NULL UNIQUE))");
    // Names taken before are matched in the name form from now on; of two that have come to match, both stay.
    functions.AddSeed("nicknames match in their name form", [](Context& title) {
        title.db.ExecuteScript("ALTER TABLE nicknames RENAME COLUMN lower_case TO form");
        for (const std::string& taken : title.db.All<std::string>("SELECT form FROM nicknames")) {
            title.db.Execute("UPDATE OR IGNORE nicknames SET form = ? WHERE form = ?", NameForm(taken), taken);
        }
    });
    // Once look-alike letters count: the forms are made again from the names as they were typed, and their looks
    // added; of two that have come to match, both stay.
    functions.AddSeed("nicknames match in what they look like", [](Context& title) {
        for (const std::string& player : title.db.All<std::string>("SELECT player FROM nicknames")) {
            const std::string name = Player(title, player).UserInfo().nickName;
            if (name.empty()) continue;
            title.db.Execute("UPDATE OR IGNORE nicknames SET form = ? WHERE player = ?", NameForm(name), player);
            title.db.Execute("INSERT OR IGNORE INTO nickname_looks VALUES (?, ?)", player, NameLook(name));
        }
    });
    functions.Add(EServerFunction::CenterServer, CenterServer);
    functions.Add(EServerFunction::LoginCheck, LoginCheck);
    functions.Add(EServerFunction::NickNameCreate, NickNameCreate);
    functions.Add(EServerFunction::RegisterAccountId, RegisterAccountId);
    functions.Add(EServerFunction::GetUserInventoryData, GetUserInventoryData);
    functions.Add(EServerFunction::Residence, Residence);
    functions.Add(EServerFunction::DeleteAccount, DeleteAccount);
}

}  // namespace local
