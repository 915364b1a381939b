/*
 * Declares the entry point that builds the full function set, and the register function of each
 * feature that it calls.
 */
#pragma once

#include "local/backend/Functions.h"

namespace local {

// The backend's own tables with every feature's functions.
Functions AllFeatures();

void RegisterAccountFunctions(Functions& functions);
// Covers the arena's battles, buffs, parties and seasons too, which have register functions of
// their own.
void RegisterArenaFunctions(Functions& functions);
void RegisterDrawFunctions(Functions& functions);
void RegisterExchangeFunctions(Functions& functions);
void RegisterMailFunctions(Functions& functions);
void RegisterMarketFunctions(Functions& functions);
void RegisterQuestFunctions(Functions& functions);
void RegisterRunFunctions(Functions& functions);
void RegisterShopFunctions(Functions& functions);
void RegisterStakingFunctions(Functions& functions);
void RegisterTrainingFunctions(Functions& functions);

}  // namespace local
