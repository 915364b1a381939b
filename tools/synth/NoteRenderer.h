#pragma once

#include <random>

#include "synth/Recipe.h"
#include "synth/Samples.h"

namespace synth {

/// One note from its start to the end of its release, beginning and ending at zero.
Samples RenderNote(const Note& note, std::minstd_rand& random);

}  // namespace synth
