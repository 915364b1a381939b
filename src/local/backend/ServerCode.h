#pragma once

#include <vector>

#include "platform/base/StringId.h"
#include "records/Config.h"
#include "strings/Common.h"
#include "strings/Server.h"
#include "strings/Wallet.h"

namespace local {

// A reason to refuse a cloud function, with the text that the player reads. Defining one as a global constant also
// gives it its row in the table "ServerErrorCode".
//
// Numbers go by feature: 1-99 common, 100s account, 200s tokens, 300s market, 400s Infinite mode, 500s arena,
// 600s shop and mail, 700s quests, 800s draws, 900s training.
struct ServerCode {
    ServerCode(int code, StringId text);
    static std::vector<ServerErrorCode> Table();

    int number;
};

// Thrown by `Refuse`.
struct Refusal {
    int code;
};

// Ends the request with that code and undoes all that it has done.
[[noreturn]] void Refuse(const ServerCode& code);
void Require(bool condition, const ServerCode& otherwise);

// What a lookup found: `const Skill& skill = Found(FindBy(skills, &Skill::SkillID, id), kBadRequest);`.
template <class T>
T& Found(T* row, const ServerCode& otherwise) {
    if (!row) Refuse(otherwise);
    return *row;
}

inline const ServerCode kServerFault{1, Str::ServerFault};
inline const ServerCode kUnknownFunction{2, Str::ServerUnknownFunction};
inline const ServerCode kBadRequest{3, Str::ServerBadRequest};
inline const ServerCode kBadCount{4, Str::ServerBadCount};
inline const ServerCode kOutdatedClient{5, Str::ServerOutdatedClient};
inline const ServerCode kUnderMaintenance{6, Str::ServerClosedForNow};
inline const ServerCode kNotEnoughDarazadezu{10, Str::ServerNotEnoughDarazadezu};
inline const ServerCode kNotEnoughSapphires{11, Str::NotEnoughSapphire};
inline const ServerCode kNotEnoughSlimeStones{12, Str::ServerNotEnoughSlimeStones};
inline const ServerCode kNotEnoughTokens{13, Str::ServerNotEnoughTokens};
inline const ServerCode kNotEnoughFunds{14, Str::ServerNotEnoughFunds};
inline const ServerCode kBalanceFull{15, Str::ServerBalanceFull};
inline const ServerCode kNoTicket{20, Str::ServerNoTicket};
inline const ServerCode kNotOwned{21, Str::ServerNotOwned};
inline const ServerCode kAlreadyClaimed{22, Str::ServerAlreadyClaimed};
inline const ServerCode kLimitReached{23, Str::ServerLimitReached};
inline const ServerCode kDailyLimitReached{24, Str::ServerDailyLimitReached};
inline const ServerCode kTooEarly{25, Str::ServerTooEarly};
inline const ServerCode kNoWallet{30, Str::NoWalletLinked};
inline const ServerCode kWrongWalletKey{31, Str::ServerWrongWalletKey};

}  // namespace local
