#pragma once

#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "platform/base/StringId.h"
#include "records/Account.h"

// A date text of title data; one that does not parse lies long ago.
DateTime ParseTableDate(std::string_view text);

struct ConstValue {
    int TicketMaxCount = 0;
    int ExchangeDailyMaxCount = 0;
    std::string FAQLink;
    int RouletteSpinFee = 0;
    int RouletteMaxReward = 0;
    int ExpeFee = 0;
    int TrainingCount = 0;
    int LoanFee = 0;
    int HpCP = 0;
    int ExtendSlimeFee = 0;
    int ArenaEndTime = 0;
    std::string TremsAndConditionsLink;
    std::string PrivacyPolicyLink;
    int NFTSalesStartNum = 0;
    int NFTSalesEndNum = 0;
    RECORD(ConstValue, TicketMaxCount, ExchangeDailyMaxCount, FAQLink, RouletteSpinFee, RouletteMaxReward, ExpeFee,
           TrainingCount, LoanFee, HpCP, ExtendSlimeFee, ArenaEndTime, TremsAndConditionsLink, PrivacyPolicyLink,
           NFTSalesStartNum, NFTSalesEndNum)
};

// The times of `ManageData` and `NotifiData` are written this far ahead of UTC.
inline constexpr int kScheduleOffsetHours = 9;

// A window in which no run may start, and one in which players are sent out of the game.
struct ManageData {
    std::string GameBanTimeStart;
    std::string GameBanTimeEnd;
    std::string UserKickTimeStart;
    std::string UserKickTimeEnd;
    RECORD(ManageData, GameBanTimeStart, GameBanTimeEnd, UserKickTimeStart, UserKickTimeEnd)

    DateTime gameBanTimeStart() const { return ParseTableDate(GameBanTimeStart); }
    DateTime gameBanTimeEnd() const { return ParseTableDate(GameBanTimeEnd); }
    DateTime userKickTimeStart() const { return ParseTableDate(UserKickTimeStart); }
    DateTime userKickTimeEnd() const { return ParseTableDate(UserKickTimeEnd); }
};

// Whether players are being sent out of the game at that moment (UTC): inside the first row's kick window, both ends
// included. The game and the backend both hold to it.
bool IsKickTime(const std::vector<ManageData>& schedule, DateTime now);

struct NotifiData {
    std::string NotifiTime;
    std::string NotifiEN, NotifiID, NotifiHI, NotifiCHS, NotifiCHT, NotifiTH;
    RECORD(NotifiData, NotifiTime, NotifiEN, NotifiID, NotifiHI, NotifiCHS, NotifiCHT, NotifiTH)

    DateTime notifiTime() const { return ParseTableDate(NotifiTime); }
    const std::string& Text(ESystemLanguge language) const;
};

// Values that the client of one version echoes with a run's requests.
struct MD5Hash {
    std::string Version;
    std::string GameStart;
    std::string GameEnd;
    RECORD(MD5Hash, Version, GameStart, GameEnd)
};

struct WhiteList {
    std::string PlayFabID;
    RECORD(WhiteList, PlayFabID)
};

struct ServerStatus {
    std::string ClientVersion;
    int ClientPlatForm = 0;
    int UpdateType = 0;
    int ServerOpenStatus = 0;
    int PatchType = 0;
    RECORD(ServerStatus, ClientVersion, ClientPlatForm, UpdateType, ServerOpenStatus, PatchType)
};

// One row of the string table.
struct String {
    int Index = 0;
    std::string KR, EN, ID, HI, CHS, CHT, TH;
    RECORD(String, Index, KR, EN, ID, HI, CHS, CHT, TH)

    // English where the row lacks the language.
    const std::string& Text(ESystemLanguge language) const;
};

// A failure of the client itself.
struct ErrorCode {
    int Code = 0;
    StringId StringID{};
    // 1 when the application quits after the notice.
    int End = 0;
    RECORD(ErrorCode, Code, StringID, End)
};

struct ServerErrorCode {
    int Code = 0;
    StringId StringID{};
    RECORD(ServerErrorCode, Code, StringID)
};
