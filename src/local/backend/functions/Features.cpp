/*
 * Assembles the backend's whole set of tables and cloud functions in one `Functions` value. The
 * shared tables are added first, then each feature adds its functions and whatever tables only it
 * needs.
 */
#include "local/backend/functions/Features.h"

#include "local/backend/Accounts.h"
#include "local/backend/AdRewards.h"
#include "local/backend/Ledger.h"
#include "local/backend/Player.h"
#include "local/backend/ServerCode.h"
#include "local/backend/StoreRecord.h"

namespace local {

// A new feature has to be called here as well as declared in the header, or its functions are
// never registered.
Functions AllFeatures() {
    Functions functions;
    Accounts::AddTables(functions);
    Player::AddTables(functions);
    Ledger::AddTables(functions);
    StoreRecord::AddTables(functions);
    AdRewards::AddTables(functions);
    // The rows come from the codes that registered themselves on construction, so a new code needs
    // no entry elsewhere to show up in this table.
    functions.AddComputedTable<ServerErrorCode>([](const auto&, DateTime) { return ServerCode::Table(); });

    RegisterAccountFunctions(functions);
    RegisterArenaFunctions(functions);
    RegisterDrawFunctions(functions);
    RegisterExchangeFunctions(functions);
    RegisterMailFunctions(functions);
    RegisterMarketFunctions(functions);
    RegisterQuestFunctions(functions);
    RegisterRunFunctions(functions);
    RegisterShopFunctions(functions);
    RegisterStakingFunctions(functions);
    RegisterTrainingFunctions(functions);
    return functions;
}

}  // namespace local
