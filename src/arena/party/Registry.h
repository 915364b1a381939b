#pragma once

// Registers the party editor, the rental popups and the buff screens of the arena.
void RegisterArenaParty();
