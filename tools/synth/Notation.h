#pragma once

#include <string>
#include <vector>

// The words that recipes are made of. Each parser throws std::invalid_argument, quoting the word it refuses.
namespace synth {

struct Chord {
    int root = 0;            ///< Semitones above C.
    std::vector<int> tones;  ///< Semitones above the root: root, third, fifth and, if it has one, seventh.
};

std::vector<std::string> Split(const std::string& text, char separator);

double ParseNumber(const std::string& word, double min, double max);

/// "A4" is 69; "F#3" and "Bb5" take accidentals.
int ParsePitch(const std::string& word);

/// "C", "F#m", "Bbmaj7", "Dm7", "G7" or "Asus".
Chord ParseChord(const std::string& word);

}  // namespace synth
