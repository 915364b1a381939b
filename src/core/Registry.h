#pragma once

#include "records/Account.h"

// Registers the start-up scenes, the popup layers and the generic popups.
void RegisterCore(EPatchType patchType);
