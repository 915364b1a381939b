#pragma once

#include "local/backend/functions/arena/Teams.h"

namespace local {

// A new offer: a rival that is clearly weaker, another player where there is one, and rivals of about the same score.
// Those of the last offer come again only when nobody else fits.
std::vector<std::string> ChooseOpponents(const Context& context, const Team& team);

// The parties of the team's offer that can still be fought.
std::vector<ArenaPartyInfo> OfferedParties(const Context& context, const Team& team);

}  // namespace local
