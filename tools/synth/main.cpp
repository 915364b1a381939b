/*
 * Loads a recipe, mixes it and writes the WAV file, returning 2 for wrong usage and 1 for a
 * failure.
 */
#include <fstream>
#include <iostream>

#include "synth/Mixer.h"
#include "synth/Recipe.h"
#include "synth/Wav.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bloopland-synth RECIPE OUT.wav\n";
        return 2;
    }
    try {
        // Finished before the output is opened, so a faulty recipe leaves an existing file
        // untouched.
        const std::string wav = synth::EncodeWav(synth::Mix(synth::LoadRecipe(argv[1])));
        std::ofstream file(argv[2], std::ios::binary);
        file << wav << std::flush;
        if (!file) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "bloopland-synth: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
