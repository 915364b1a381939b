/*
 * Reads a recipe line by line into a flat list of notes and the settings for their mix. Read hands
 * the words of each line to Run, and a `use` line leads back into Read with the same reader, so
 * the used file shares its voices, tempo and section. Order matters: `tempo` comes before
 * `section`, and `voice` and `section` come before the `play` that needs them. Parsers report
 * faults as std::invalid_argument, to which Read adds the file and line.
 */
#include "synth/Recipe.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <span>
#include <sstream>

#include "synth/Notation.h"
#include "synth/Section.h"

namespace synth {
namespace {

constexpr double kMaxSeconds = 120;
constexpr double kBeatsPerBar = 4;
constexpr int kMaxUseDepth = 4;

using Words = std::span<const std::string>;

/// A '#' starts a comment only at the start of a word, since pitches contain it too.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

void Require(bool condition, const std::string& message) {
    if (!condition) throw std::invalid_argument(message);
}

/// Runs a recipe's lines in order, keeping the voices, tempo and section that later lines refer to.
class RecipeReader {
public:
    void Read(std::istream& text, const std::filesystem::path& path) {
        int lineNumber = 0;
        for (std::string line; std::getline(text, line);) {
            ++lineNumber;
            const auto words = SplitWords(line);
            if (words.empty()) continue;
            try {
                Run(words[0], Words(words).subspan(1), path.parent_path());
            } catch (const std::invalid_argument& error) {
                // RecipeError is not a std::invalid_argument, so a fault in a used file passes
                // through the outer Read calls unchanged and keeps the inner file and line.
                throw RecipeError(path.string() + ":" + std::to_string(lineNumber) + ": " + error.what());
            }
        }
    }

    const Recipe& Result() const { return recipe_; }

private:
    void Run(const std::string& command, Words args, const std::filesystem::path& folder) {
        if (command == "use") {
            Require(args.size() == 1, "expected 'use FILE'");
            Use(folder / args[0]);
        } else if (command == "peak") {
            Require(args.size() == 1, "expected 'peak DECIBELS'");
            recipe_.peakDecibels = ParseNumber(args[0], -40, -1);
        } else if (command == "echo") {
            Require(args.size() == 2, "expected 'echo SECONDS FEEDBACK'");
            recipe_.echoSeconds = ParseNumber(args[0], 0.01, 2);
            // The limit below 1 makes the repeats die away, which AddEcho needs in order to
            // finish.
            recipe_.echoFeedback = ParseNumber(args[1], 0, 0.8);
        } else if (command == "tempo") {
            Require(args.size() == 1, "expected 'tempo BEATS_PER_MINUTE'");
            // At 120 beats per minute a bar lasts 4 * 60 / 120 = 2 seconds.
            barSeconds_ = kBeatsPerBar * 60 / ParseNumber(args[0], 30, 300);
        } else if (command == "voice") {
            Require(!args.empty(), "expected 'voice NAME KEY=VALUE...'");
            // The first mention of a name creates a voice with default settings, and a later line
            // changes only the settings it gives. Notes hold their own copy of the voice, so those
            // already added keep the old sound.
            for (Voice& voice = voices_[args[0]]; const std::string& setting : args.subspan(1)) voice.Set(setting);
        } else if (command == "note") {
            AddNote(args);
        } else if (command == "section") {
            StartSection(args);
        } else if (command == "play") {
            Require(args.size() >= 2, "expected 'play VOICE STEPS...'");
            Require(!section_.chords.empty(), "'play' needs a 'section' before it");
            std::ranges::move(section_.Play(FindVoice(args[0]), args.subspan(1)), std::back_inserter(recipe_.notes));
        } else {
            throw std::invalid_argument("unknown command '" + command + "'");
        }
    }

    void Use(const std::filesystem::path& path) {
        std::ifstream file(path);
        Require(file.is_open(), "cannot open " + path.string());
        // Counts the files open at the moment, not the total, so a recipe may use many files in
        // turn. A file that uses itself ends up here. A throw skips the decrement below, but it
        // also ends the whole read.
        Require(++useDepth_ <= kMaxUseDepth, "'use' is nested too deeply");
        Read(file, path);
        --useDepth_;
    }

    // Times are in seconds from the start of the whole sound, so tempo and section have no effect
    // on them.
    void AddNote(Words args) {
        Require(args.size() == 4 || args.size() == 5, "expected 'note VOICE PITCH START LENGTH [GAIN]'");
        recipe_.notes.push_back({.voice = FindVoice(args[0]),
                                 .start = ParseNumber(args[2], 0, kMaxSeconds),
                                 .length = ParseNumber(args[3], 0.001, kMaxSeconds),
                                 .pitch = static_cast<double>(ParsePitch(args[1])),
                                 .gain = args.size() == 5 ? ParseNumber(args[4], 0, 10) : 1});
    }

    void StartSection(Words chords) {
        Require(!chords.empty(), "expected 'section CHORD...'");
        Require(barSeconds_ > 0, "'section' needs a 'tempo' before it");
        // End() is evaluated before the assignment, so the new section starts where the previous
        // one stops. The first starts at 0, because a default section has no length.
        section_ = {section_.End(), barSeconds_, {}};
        for (const std::string& chord : chords) section_.chords.push_back(ParseChord(chord));
        recipe_.loopSeconds = section_.End();
    }

    const Voice& FindVoice(const std::string& name) const {
        // `at` alone would throw std::out_of_range, which Read does not catch, and the message
        // would lose its file and line.
        Require(voices_.contains(name), "unknown voice '" + name + "'");
        return voices_.at(name);
    }

    Recipe recipe_;
    std::map<std::string, Voice> voices_;
    Section section_;
    double barSeconds_ = 0;
    int useDepth_ = 0;
};

}  // namespace

Recipe ParseRecipe(std::istream& text, const std::filesystem::path& path) {
    RecipeReader reader;
    reader.Read(text, path);
    // Checked only for the whole recipe, so a file brought in by `use` may define just voices.
    if (reader.Result().notes.empty()) throw RecipeError(path.string() + ": the recipe plays no note");
    return reader.Result();
}

Recipe LoadRecipe(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw RecipeError("cannot open " + path.string());
    return ParseRecipe(file, path);
}

}  // namespace synth
