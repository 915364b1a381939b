#pragma once

// Registers the lobby scene with its news, quest, settings and account screens.
void RegisterLobby();
