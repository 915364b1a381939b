#pragma once

#include <string>
#include <vector>

namespace synth {

/// A sine at `ratio` times the note's frequency. With `decay` above 0 it dies away ahead of the note, which is
/// what makes a voice sound struck or plucked.
struct Partial {
    double ratio = 1;
    double gain = 1;
    double decay = 0;
};

/// An instrument. README.md gives the meaning and unit of each setting.
struct Voice {
    std::vector<Partial> partials{Partial{}};
    double noise = 0;
    double attack = 0.004;
    double decay = 0.2;
    double sustain = 0;
    double release = 0.04;
    double bend = 0;
    double glide = 0.03;
    double vibrato = 0;
    double rate = 5.5;
    double gain = 1;
    double echo = 0;
    double pitch = 60;

    /// Applies one `key=value` word; throws std::invalid_argument when it makes no sense.
    void Set(const std::string& setting);
};

}  // namespace synth
