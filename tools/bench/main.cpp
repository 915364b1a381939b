/*
 * Runs the registered measures in name order and prints one line for each, the name and its value
 * to at most two decimals. Figure objects fill the registry before main runs, and the helpers here
 * time work or combine samples for them. A measure that throws is reported on stderr and turns the
 * exit status to 1, while the rest still run.
 */
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>

#include <SDL.h>

#include "bench/Figure.h"
#include "platform/base/Lists.h"
#include "platform/base/Log.h"
#include "platform/graphics/Screen.h"

namespace {

// A local static is built on first use, so Figure constructors in other source files can register
// safely whatever order the globals start in.
std::map<std::string, double (*)()>& Figures() {
    static std::map<std::string, double (*)()> figures;
    return figures;
}

}  // namespace

Figure::Figure(const char* name, double (*measure)()) {
    Figures()[name] = measure;
}

double FastestOf(int runs, const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    Clock::duration fastest = Clock::duration::max();
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        work();
        fastest = std::min(fastest, Clock::now() - start);
    }
    return std::chrono::duration<double>(fastest).count();
}

// Reading back even one pixel makes SDL run the queued draw commands first, so a timed drawing
// includes their cost.
void FinishDrawing() {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(Screen::Backend(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

double FastestThreadSecondsOf(int runs, const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
    };
    double fastest = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        const double start = now();
        work();
        fastest = std::min(fastest, now() - start);
    }
    return fastest;
}

double Median(std::vector<double> values) {
    // Four sorted values average indexes 1 and 2, while five use index 2 twice. With no values the
    // index wraps round and at() throws.
    std::ranges::sort(values);
    return (values.at((values.size() - 1) / 2) + values.at(values.size() / 2)) / 2;
}

// Measures the figures that are named, or all.
int main(int argc, char** argv) {
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    Log::SetEcho(Log::Level::Fault);
    int status = 0;
    for (const auto& [name, measure] : Figures()) {
        if (!wanted.empty() && !Has(wanted, name)) continue;
        try {
            std::puts(Format("{0} {1:0.##}", name, measure()).c_str());
            std::fflush(stdout);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
            status = 1;
        }
    }
    return status;
}
