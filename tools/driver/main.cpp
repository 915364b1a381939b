/*
 * Parses the options, then prints a requested text or runs one script through a Driver, turning a
 * standard exception into a message on stderr and exit status 1.
 */
#include <cstdio>

#include "driver/Driver.h"
#include "platform/base/Log.h"

int main(int argc, char** argv) {
    // Declared outside the try block so that the handler can still ask it about a running script.
    std::optional<Driver> driver;
    try {
        const Options options = ParseOptions(Program::Driver, {argv + 1, argv + argc}, Driver::DefaultOptions());
        if (!options.textToPrint.empty()) return std::fputs(options.textToPrint.c_str(), stdout) < 0;
        if (options.script.empty()) throw std::runtime_error("no script was given; see --help");
        Log::SetEcho(Log::Level::Fault);
        driver.emplace(options).RunScript(options.script);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n%s", error.what(), driver && driver->IsRunning() ? Driver::Situation().c_str() : "");
        return 1;
    }
}
