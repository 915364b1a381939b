/*
 * Turns the command line into options, builds the engine, starts the game on it and runs it; a
 * standard exception becomes one line on stderr and exit code 1.
 */
#include <cstdio>

#include "app/Game.h"

int main(int argc, char** argv) {
    try {
        Options options = ParseOptions(Program::Game, {argv + 1, argv + argc});
        // A failed write makes fputs negative, so the exit code is then 1, otherwise 0.
        if (!options.textToPrint.empty()) return std::fputs(options.textToPrint.c_str(), stdout) < 0;
        if (options.engine.userFolder.empty()) options.engine.userFolder = DefaultUserFolder();
        Engine engine(options.engine);
        StartGame(options);
        engine.Run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bloopland: %s\n", error.what());
        return 1;
    }
}
