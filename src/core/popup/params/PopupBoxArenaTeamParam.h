#pragma once

#include "core/popup/PopupBoxBaseParam.h"

// Opens the party editor; it reads the party and the slimes from the player state.
struct PopupBoxArenaTeamParam : PopupBoxBaseParam {};
