/*
 * Renders recipes to samples and measures the sound: its level, pitch, length and silences, and
 * how smoothly a loop's end meets its start. Short recipes written in the tests pass through Parse
 * and then Mix, while the game's own are loaded from disk and held to limits on level, ends and
 * length. Further tests compare the notes that a recipe expands to, its error texts and the bytes
 * of a WAV.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <sstream>

#include <gtest/gtest.h>

#include "synth/Mixer.h"
#include "synth/Recipe.h"
#include "synth/Wav.h"

namespace synth {
namespace {

Recipe Parse(const std::string& text) {
    std::istringstream stream(text);
    return ParseRecipe(stream, "test.sound");
}

std::span<const float> Between(const Samples& samples, double from, double to) {
    return std::span(samples).subspan(SampleCount(from), SampleCount(to - from));
}

// An empty span gives 0 / 0, a NaN, which fails a comparison in either direction.
double Rms(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

/// A click is a sharp corner in the wave, so the seam may bend no more than the millisecond round it does.
void ExpectSeamless(const Samples& loop) {
    constexpr size_t kReach = 24;
    Samples joined(loop.end() - kReach, loop.end());
    joined.insert(joined.end(), loop.begin(), loop.begin() + kReach);
    float atSeam = 0;
    float nearby = 0;
    for (size_t i = 1; i + 1 < joined.size(); ++i) {
        // In joined, index 23 is the loop's last sample and 24 its first, so only the bends
        // centred on these two reach across the seam.
        float& sharpest = i == kReach - 1 || i == kReach ? atSeam : nearby;
        // The second difference is 0 on a straight line, whatever its slope, and large at a
        // corner: 0, 0.1, 0.2 gives 0, while 0, 0.1, 0 gives 0.2.
        sharpest = std::max(sharpest, std::abs(joined[i - 1] - 2 * joined[i] + joined[i + 1]));
    }
    EXPECT_LE(atSeam, 1.5f * nearby + 1e-4f);
}

TEST(SynthTest, EveryRecipeIsAudibleUnclippedAndFreeOfClicks) {
    // Each recipe found strikes its name off, so what is left at the end has no file. A recipe
    // outside this list is still checked.
    std::set<std::string> missing = {"BackClick", "Click",         "SlimeSpawn",     "SlimeUpgrade", "SlimeAttack",
                                     "SlimeDown", "MonsterFreeze", "MonsterFire",    "MonsterLight", "Hit",
                                     "Sell",      "TextUp",        "Coin",           "Electric",     "Thud",
                                     "Clock",     "MineOpen",      "Click_Nagative", "SFX_roulette", "SlimeDamage",
                                     "Lobby",     "Game",          "Boss",           "Arena_Lobby",  "Arena_Main"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator("assets/Audio")) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".sound") continue;
        SCOPED_TRACE(path.string());
        missing.erase(path.stem().string());
        const Recipe recipe = LoadRecipe(path);
        const Samples samples = Mix(recipe);

        EXPECT_GT(Rms(samples), 0.01);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.9f; }));
        const bool isMusic = path.parent_path().filename() == "BGM";
        if (isMusic) {
            EXPECT_GE(samples.size(), SampleCount(30));
            EXPECT_LE(samples.size(), SampleCount(50));
        }
        if (isMusic || path.stem() == "Clock") {
            EXPECT_GT(recipe.loopSeconds, 0);
            ExpectSeamless(samples);
        } else {
            EXPECT_NEAR(samples.front(), 0, 1e-4);
            EXPECT_NEAR(samples.back(), 0, 1e-4);
        }
    }
    EXPECT_EQ(missing, std::set<std::string>{});
}

TEST(SynthTest, ALoopKeepsItsLengthAndCarriesItsTailsToTheStart) {
    // At 240 beats a minute a bar of four beats lasts 1 s, so C4 starts at 0.75 s and a release of
    // 0.3 s runs past the end. That tail has to wrap round to the start and be gone by 0.5 s.
    const std::string lastBeat = "tempo 240\nsection C\nplay a . . . C4\n";
    const Samples ringing = Mix(Parse("voice a sustain=1 release=0.3\n" + lastBeat));
    EXPECT_EQ(ringing.size(), SampleCount(1));
    EXPECT_GT(Rms(Between(ringing, 0, 0.1)), 0.1);
    EXPECT_LT(Rms(Between(ringing, 0.5, 0.7)), 1e-4);
    ExpectSeamless(ringing);

    const Samples echoing = Mix(Parse("echo 0.5 0\nvoice a sustain=1 echo=0.5\n" + lastBeat));
    // The echo comes 0.5 s late, so what sounds from 0.8 to 0.95 s returns from 1.3 s, which wraps
    // to 0.3 s, at half the level.
    EXPECT_NEAR(Rms(Between(echoing, 0.3, 0.45)) / Rms(Between(echoing, 0.8, 0.95)), 0.5, 0.02);
}

TEST(SynthTest, ANoteSoundsAtItsPitchAndLevelAndTheSameEveryTime) {
    const Samples tone = Mix(Parse("peak -6\nvoice a sustain=1\nnote a A4 0 1.2"));
    // Keeps clear of the note's edges and spans exactly one second, so the number of upward zero
    // crossings is the pitch in hertz.
    const auto second = Between(tone, 0.1, 1.1);
    int cycles = 0;
    for (size_t i = 1; i < second.size(); ++i) cycles += second[i - 1] < 0 && second[i] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
    EXPECT_NEAR(Rms(second), 0.5 / std::sqrt(2), 0.01);

    const Recipe noisy = Parse("voice a noise=1\nnote a A4 0 0.1");
    EXPECT_EQ(Mix(noisy), Mix(noisy));
}

TEST(SynthTest, PatternsFollowTheChordsAndHoldAcrossBars) {
    const Recipe recipe = Parse(
        "tempo 120\nvoice a pitch=C3\n"
        "section Am F#\nplay a 3 .  # repeats\n"
        "section G Bb\nplay a . c | - C#5\n");
    std::vector<std::vector<double>> notes;
    for (const Note& note : recipe.notes) notes.push_back({note.start, note.length, note.pitch});
    // Each row is start, length and pitch. At tempo 120 a bar lasts 2 s, and its two steps 1 s
    // each. The one-bar pattern "3 ." repeats for F#, which gives the thirds 60 and 58. The "-"
    // holds the G chord of 5 s over the bar line, hence its length of 2.
    const std::vector<std::vector<double>> expected = {{0, 1, 60}, {2, 1, 58}, {5, 2, 55},
                                                       {5, 2, 59}, {5, 2, 50}, {7, 1, 73}};
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(recipe.loopSeconds, 8);
}

TEST(SynthTest, ABadRecipeSaysWhereAndWhat) {
    const std::pair<std::string, std::string> cases[] = {
        {"\n# fine\nhum", "test.sound:3: unknown command 'hum'"},
        {"note ghost C4 0 1", "test.sound:1: unknown voice 'ghost'"},
        {"voice a wobble=1", "test.sound:1: unknown voice setting 'wobble'"},
        {"voice a sustain=nan", "test.sound:1: expected a number from 0 to 1, not 'nan'"},
        {"voice a partials=2", "test.sound:1: a partial is RATIO:GAIN or RATIO:GAIN:DECAY, not '2'"},
        {"voice a\nnote a H4 0 1", "test.sound:2: expected a pitch such as C4 or F#5, not 'H4'"},
        {"voice a\nnote a C4", "test.sound:2: expected 'note VOICE PITCH START LENGTH [GAIN]'"},
        {"voice a\nplay a x", "test.sound:2: 'play' needs a 'section' before it"},
        {"section C", "test.sound:1: 'section' needs a 'tempo' before it"},
        {"tempo 90\nsection Cx", "test.sound:2: unknown chord 'Cx'"},
        {"tempo 90\nvoice a\nsection C\nplay a x |", "test.sound:4: a bar is empty"},
        {"tempo 90\nvoice a\nsection C F G\nplay a x | x",
         "test.sound:4: a pattern of 2 bars does not fit a section of 3"},
        {"use Absent.voices", "test.sound:1: cannot open Absent.voices"},
        {"voice a", "test.sound: the recipe plays no note"},
        {"voice a gain=0\nnote a C4 0 0.1", "the recipe is silent"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Mix(Parse(text));
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(SynthTest, WavIsLittleEndianMonoPcm) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain literal would end. The second sample is
    // out of range and has to be clamped.
    EXPECT_EQ(EncodeWav({0.5f, -2.f}),
              "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\4\0\0\0\0\x40\1\x80"s);
}

}  // namespace
}  // namespace synth
