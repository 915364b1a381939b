#pragma once

// The arena lobby and the popups it opens of its own.
void RegisterArenaLobby();
