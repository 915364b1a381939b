/*
 * Applies one KEY=VALUE word to a voice. Set looks the key up in a table that ties each plain
 * number to its field and range, and handles `partials` and `pitch` apart because their values
 * have a notation of their own.
 */
#include "synth/Voice.h"

#include <stdexcept>
#include <string_view>

#include "synth/Notation.h"

namespace synth {
namespace {

// The member pointer lets one loop in Set serve all these settings. Both limits are inclusive.
struct NumberSetting {
    std::string_view key;
    double Voice::* member;
    double min;
    double max;
};

// Attack and release have a floor because a note that starts or stops at once clicks.
constexpr NumberSetting kNumberSettings[] = {
    {"noise", &Voice::noise, 0, 10},    {"attack", &Voice::attack, 0.001, 5},   {"decay", &Voice::decay, 0.001, 20},
    {"sustain", &Voice::sustain, 0, 1}, {"release", &Voice::release, 0.005, 5}, {"bend", &Voice::bend, -48, 48},
    {"glide", &Voice::glide, 0.001, 5}, {"vibrato", &Voice::vibrato, 0, 12},    {"rate", &Voice::rate, 0, 200},
    {"gain", &Voice::gain, 0, 10},      {"echo", &Voice::echo, 0, 1},
};

std::vector<Partial> ParsePartials(const std::string& text) {
    std::vector<Partial> partials;
    if (text == "none") return partials;
    for (const std::string& item : Split(text, ',')) {
        const auto fields = Split(item, ':');
        if (fields.size() < 2 || fields.size() > 3) {
            throw std::invalid_argument("a partial is RATIO:GAIN or RATIO:GAIN:DECAY, not '" + item + "'");
        }
        // "2:0.5" has no decay of its own and gets 0, which keeps the partial from fading before
        // the note does.
        partials.push_back({ParseNumber(fields[0], 0.1, 32), ParseNumber(fields[1], 0, 10),
                            fields.size() == 3 ? ParseNumber(fields[2], 0.001, 20) : 0});
    }
    return partials;
}

}  // namespace

void Voice::Set(const std::string& setting) {
    const auto fields = Split(setting, '=');
    // Refuses "gain=" too, since Split returns one field for it.
    if (fields.size() != 2) throw std::invalid_argument("expected KEY=VALUE, not '" + setting + "'");
    const std::string& key = fields[0];
    const std::string& value = fields[1];
    for (const NumberSetting& known : kNumberSettings) {
        if (known.key != key) continue;
        // ParseNumber throws before the assignment, so a refused value leaves the field unchanged.
        this->*known.member = ParseNumber(value, known.min, known.max);
        return;
    }
    if (key == "partials") {
        // Replaces the whole list, including the default partial.
        partials = ParsePartials(value);
    } else if (key == "pitch") {
        pitch = ParsePitch(value);
    } else {
        throw std::invalid_argument("unknown voice setting '" + key + "'");
    }
}

}  // namespace synth
