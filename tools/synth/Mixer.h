#pragma once

#include "synth/Recipe.h"
#include "synth/Samples.h"

namespace synth {

/// The finished sound, scaled to the recipe's peak and the same on every run. A loop is exactly as long as its
/// sections, with whatever rings past the end added to the start; any other sound runs until it has died away.
Samples Mix(const Recipe& recipe);

}  // namespace synth
