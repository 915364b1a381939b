/*
 * Declares the register functions of the arena's parts, which RegisterArenaFunctions calls.
 */
#pragma once

#include "local/backend/functions/arena/Seasons.h"
#include "local/backend/functions/arena/Teams.h"

namespace local {

void RegisterBattleFunctions(Functions& functions);
void RegisterBuffFunctions(Functions& functions);
void RegisterPartyFunctions(Functions& functions);

}  // namespace local
