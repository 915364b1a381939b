#pragma once

#include "local/backend/Call.h"

namespace local {

void RegisterSeasonFunctions(Functions& functions);

// Adds a function that first ends a season that is over.
void AddArenaFunction(Functions& functions, EServerFunction name, void (*function)(Call&));

// Between seasons and during maintenance no battle starts.
bool IsArenaClosed(const Context& context);

}  // namespace local
