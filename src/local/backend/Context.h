#pragma once

#include "local/backend/store/Database.h"
#include "local/backend/store/TitleData.h"

namespace local {

class Functions;

// One title during one transaction.
struct Context {
    Database& db;
    TitleData& tables;
    const Functions& functions;
    // UTC, and the same for the whole request. The backend's day starts at `now.Date()`.
    const DateTime now;
};

}  // namespace local
