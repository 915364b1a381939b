#pragma once

#include <string>

#include "synth/Samples.h"

namespace synth {

/// The bytes of a mono 16-bit PCM WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace synth
