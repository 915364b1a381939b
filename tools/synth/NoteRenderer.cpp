#include "synth/NoteRenderer.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr size_t kSineSteps = 4096;
constexpr size_t kPitchInterval = 8;  // Samples between updates of a bending pitch.
constexpr double kHighestPartialHertz = 9000;
constexpr double kHighestNoiseHertz = 6000;

const auto kSineTable = [] {
    std::array<double, kSineSteps + 1> table{};
    for (size_t i = 0; i <= kSineSteps; ++i) table[i] = std::sin(kTurn * static_cast<double>(i) / kSineSteps);
    return table;
}();

/// The sine of a non-negative number of turns, from a table because music needs tens of millions of them.
double Sine(double turns) {
    const double position = turns * kSineSteps;
    const auto whole = static_cast<long long>(position);
    const double* entry = &kSineTable[static_cast<size_t>(whole) % kSineSteps];
    return entry[0] + (entry[1] - entry[0]) * (position - static_cast<double>(whole));
}

double Hertz(double pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

/// Falls from 1 with the given time constant, or stays there for a constant of 0.
class Decay {
public:
    explicit Decay(double seconds) : factor_(seconds > 0 ? std::exp(-1 / (seconds * kSampleRate)) : 1) {}

    /// Stops short of the denormal numbers, which are very slow to multiply.
    double Next() { return level_ = level_ > 1e-9 ? level_ * factor_ : 0; }

private:
    double factor_;
    double level_ = 1;
};

/// White noise through a band-pass filter, so that it follows the note's pitch and never hisses.
class BandNoise {
public:
    double Next(double hertz, std::minstd_rand& random) {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        const double tuning = 2 * Sine(std::min(hertz, kHighestNoiseHertz) / kSampleRate / 2);
        low_ += tuning * band_;
        band_ += tuning * (white - low_ - kDamping * band_);
        return band_ / std::sqrt(tuning);  // Equally loud at any pitch.
    }

private:
    static constexpr double kDamping = 0.6;
    double low_ = 0;
    double band_ = 0;
};

double SmoothRamp(double x) {
    return x >= 1 ? 1 : x * x * (3 - 2 * x);
}

}  // namespace

Samples RenderNote(const Note& note, std::minstd_rand& random) {
    const Voice& voice = note.voice;
    struct Oscillator {
        Partial partial;
        Decay decay;
    };
    std::vector<Oscillator> oscillators;
    for (const Partial& partial : voice.partials) {
        if (Hertz(note.pitch) * partial.ratio > kHighestPartialHertz) continue;
        oscillators.push_back({partial, Decay(partial.decay)});
    }

    const double seconds = note.length + voice.release;
    Samples samples(SampleCount(seconds));
    Decay body(voice.decay);
    BandNoise noise;
    double hertz = 0;
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        if (i % kPitchInterval == 0) {
            const double bend = voice.bend == 0 ? 0 : voice.bend * std::exp(-time / voice.glide);
            hertz = Hertz(note.pitch + bend + voice.vibrato * Sine(voice.rate * time));
        }
        double value = voice.noise > 0 ? voice.noise * noise.Next(hertz, random) : 0;
        for (auto& [partial, decay] : oscillators) value += partial.gain * decay.Next() * Sine(phase * partial.ratio);
        phase += hertz / kSampleRate;

        const double edges = SmoothRamp(time / voice.attack) * SmoothRamp((seconds - time) / voice.release);
        const double level = voice.sustain + (1 - voice.sustain) * body.Next();
        samples[i] = static_cast<float>(value * edges * level * voice.gain * note.gain);
    }
    return samples;
}

}  // namespace synth
