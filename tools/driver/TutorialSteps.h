#pragma once

#include <string>
#include <vector>

// The tutorial's steps from its first spot through to the lobby, as a player takes them. The monkey plays them wherever
// it comes to the tutorial, a new player's start or the settings' replay, since random input hardly ever finds the
// tutorial's own taps and drags.
const std::vector<std::string>& TutorialSteps();
