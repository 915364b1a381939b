/*
 * Turns a recipe's notes into one finished buffer. Mix renders the notes in order, adds them at
 * their start times and collects a second buffer with what goes to the echo. The echo joins the
 * mix before the filters, and the tail is wrapped or trimmed after them. Scaling comes last,
 * because the earlier steps change the peak.
 */
#include "synth/Mixer.h"

#include <algorithm>
#include <numbers>

#include "synth/NoteRenderer.h"

namespace synth {
namespace {

constexpr double kEchoCutoffHertz = 2800;
constexpr double kTrebleCutoffHertz = 7000;
constexpr double kRumbleCutoffHertz = 25;
constexpr double kSettleSeconds = 0.1;  // Time for the filters to come to rest.
constexpr double kFadeSeconds = 0.01;
constexpr double kInaudible = 0.002;  // Relative to the peak.

class LowPass {
public:
    explicit LowPass(double hertz) : weight_(1 - std::exp(-2 * std::numbers::pi * hertz / kSampleRate)) {}

    float Next(float input) { return static_cast<float>(level_ += weight_ * (input - level_)); }

private:
    double weight_;
    double level_ = 0;
};

void Add(Samples& mix, const Samples& sound, size_t offset, double gain) {
    if (mix.size() < offset + sound.size()) mix.resize(offset + sound.size());
    for (size_t i = 0; i < sound.size(); ++i) mix[offset + i] += static_cast<float>(gain) * sound[i];
}

/// Adds repeats of `send` until they are inaudible, each duller than the last.
void AddEcho(Samples& mix, Samples send, const Recipe& recipe) {
    const size_t delay = SampleCount(recipe.echoSeconds);
    double level = 1;
    // Makes room for the repeats: at a feedback of 0.5 the level passes 0.002 on the ninth turn,
    // so nine delays are appended. The loop ends only for a feedback below 1.
    while (level > kInaudible) {
        send.resize(send.size() + delay);
        level *= recipe.echoFeedback;
    }
    LowPass damping(kEchoCutoffHertz);
    for (size_t i = 0; i < send.size(); ++i) {
        // Reads what this loop has already written, so each repeat feeds the next and is damped
        // once more.
        const float repeat = i < delay ? 0 : static_cast<float>(recipe.echoFeedback) * send[i - delay];
        send[i] = damping.Next(send[i] + repeat);
    }
    // Shifted by one delay, since the mix already holds the direct sound.
    Add(mix, send, delay, 1);
}

/// Takes off harsh highs and any constant offset.
void Soften(Samples& mix) {
    mix.resize(mix.size() + SampleCount(kSettleSeconds));
    LowPass first(kTrebleCutoffHertz), second(kTrebleCutoffHertz), rumble(kRumbleCutoffHertz);
    // Subtracting the slow average removes a constant offset.
    for (float& sample : mix) sample = second.Next(first.Next(sample - rumble.Next(sample)));
}

float Peak(const Samples& mix) {
    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    return peak;
}

void WrapTail(Samples& mix, size_t length) {
    // The modulo lets a tail longer than the loop wrap around several times.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void TrimTail(Samples& mix) {
    // For silence the threshold is 0 and nothing is below it, so the buffer stays whole and Mix
    // reports it.
    const double threshold = Peak(mix) * kInaudible;
    while (!mix.empty() && std::abs(mix.back()) < threshold) mix.pop_back();
    const size_t fade = std::min(mix.size(), SampleCount(kFadeSeconds));
    for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

Samples Mix(const Recipe& recipe) {
    Samples mix;
    Samples echoSend;
    // Default-seeded, so that the noise is the same on every run.
    std::minstd_rand random;
    for (const Note& note : recipe.notes) {
        const Samples sound = RenderNote(note, random);
        Add(mix, sound, SampleCount(note.start), 1);
        if (note.voice.echo > 0) Add(echoSend, sound, SampleCount(note.start), note.voice.echo);
    }
    if (recipe.echoSeconds > 0) AddEcho(mix, std::move(echoSend), recipe);
    Soften(mix);

    // Wrapping comes after every filter, so that the seam is as smooth as any other place.
    if (recipe.loopSeconds > 0) {
        WrapTail(mix, SampleCount(recipe.loopSeconds));
    } else {
        TrimTail(mix);
    }

    const float peak = Peak(mix);
    if (peak == 0) throw std::runtime_error("the recipe is silent");
    const auto gain = static_cast<float>(std::pow(10, recipe.peakDecibels / 20) / peak);
    for (float& sample : mix) sample *= gain;
    return mix;
}

}  // namespace synth
