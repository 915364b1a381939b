#pragma once

// Registers the roulette, the expedition and their result, animation and odds popups.
void RegisterDraws();
