#pragma once

#include <span>
#include <string>
#include <vector>

#include "synth/Notation.h"
#include "synth/Recipe.h"

namespace synth {

/// A run of bars with one chord each, over which voices play patterns.
struct Section {
    double start = 0;
    double barSeconds = 0;
    std::vector<Chord> chords;

    double End() const { return start + barSeconds * static_cast<double>(chords.size()); }

    /// The notes of `pattern`, repeated to fill the section; throws std::invalid_argument for a bad pattern.
    std::vector<Note> Play(const Voice& voice, std::span<const std::string> pattern) const;
};

}  // namespace synth
