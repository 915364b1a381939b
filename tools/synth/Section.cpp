/*
 * Plays a step pattern over a section's chords. Play splits the pattern into bars, gives each
 * chord one bar and divides its time evenly among the steps. Pitches turns a step into no, one or
 * several pitches, with the voice's own pitch as the bottom of its register.
 */
#include "synth/Section.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace synth {
namespace {

constexpr double kSoftHitGain = 0.5;

using Bar = std::vector<std::string>;

std::vector<Bar> SplitBars(std::span<const std::string> pattern) {
    // Begins with one bar, so a pattern without "|" is a single bar. A "|" at either end, or two
    // in a row, leaves a bar empty and is refused below.
    std::vector<Bar> bars(1);
    for (const std::string& word : pattern) {
        if (word == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(word);
        }
    }
    if (std::ranges::any_of(bars, &Bar::empty)) throw std::invalid_argument("a bar is empty");
    return bars;
}

/// Moves a pitch into the octave that starts at `lowest`, so that an accompaniment stays in its register.
double Fold(double pitch, double lowest) {
    // For G (7) and a lowest pitch of 48, the floor of -41 / 12 is -4, which gives 7 + 48 = 55.
    return pitch - 12 * std::floor((pitch - lowest) / 12);
}

std::vector<double> Pitches(const std::string& step, const Voice& voice, const Chord& chord) {
    if (step == ".") return {};
    if (step == "x" || step == "o") return {voice.pitch};
    if (step == "c") {
        std::vector<double> pitches;
        // Each tone is folded by itself, so the chord may be inverted: A minor from 60 becomes 69,
        // 60 and 64.
        for (int tone : chord.tones) pitches.push_back(Fold(chord.root + tone, voice.pitch));
        return pitches;
    }
    const double root = Fold(chord.root, voice.pitch);
    if (step == "1") return {root};
    if (step == "3") return {root + chord.tones[1]};
    if (step == "5") return {root + chord.tones[2]};
    if (step == "8") return {root + 12};
    return {static_cast<double>(ParsePitch(step))};
}

}  // namespace

std::vector<Note> Section::Play(const Voice& voice, std::span<const std::string> pattern) const {
    const std::vector<Bar> bars = SplitBars(pattern);
    if (chords.size() % bars.size() != 0) {
        throw std::invalid_argument("a pattern of " + std::to_string(bars.size()) + " bars does not fit a section of " +
                                    std::to_string(chords.size()));
    }
    std::vector<Note> notes;
    size_t firstHeld = 0;
    double time = start;
    for (size_t index = 0; index < chords.size(); ++index) {
        const Bar& bar = bars[index % bars.size()];
        const double stepSeconds = barSeconds / static_cast<double>(bar.size());
        for (const std::string& step : bar) {
            if (step == "-") {
                // Lengthens all notes of the last sounded step, even across a bar line. After a
                // "." the span is empty, so the rest simply goes on.
                for (Note& held : std::span(notes).subspan(firstHeld)) held.length += stepSeconds;
            } else {
                firstHeld = notes.size();
                for (double pitch : Pitches(step, voice, chords[index])) {
                    notes.push_back({voice, time, stepSeconds, pitch, step == "o" ? kSoftHitGain : 1});
                }
            }
            time += stepSeconds;
        }
    }
    return notes;
}

}  // namespace synth
