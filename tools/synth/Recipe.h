#pragma once

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "synth/Voice.h"

namespace synth {

/// One sounding of a voice. Times are in seconds and the pitch is in semitones, with A4 at 69.
struct Note {
    Voice voice;
    double start = 0;
    double length = 0;
    double pitch = 0;
    double gain = 1;
};

/// A sound as a flat list of notes, plus what is applied to their mix.
struct Recipe {
    std::vector<Note> notes;
    double loopSeconds = 0;  ///< 0 for a sound that plays once.
    double peakDecibels = -12;
    double echoSeconds = 0;
    double echoFeedback = 0;
};

/// A fault in a recipe's text, worded "FILE:LINE: what is wrong".
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads the format described in README.md. `path` names the text in errors and anchors its `use` lines.
Recipe ParseRecipe(std::istream& text, const std::filesystem::path& path);

Recipe LoadRecipe(const std::filesystem::path& path);

}  // namespace synth
