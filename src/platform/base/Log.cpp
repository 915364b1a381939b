/*
 * Keeps recent log lines and a separate list of faults in process-wide state, echoing severe lines
 * to standard error.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace Log {
namespace {

constexpr size_t kKeptLines = 400;
constexpr size_t kLongestLine = 2000;

bool isEnabled = true;
Level echoLevel = Level::Error;
int lineCount = 0;
std::vector<Line> recent;
std::vector<std::string> faults;

}  // namespace

void Write(Level level, std::string text) {
    if (!isEnabled && level != Level::Fault) return;
    if (text.size() > kLongestLine) text = text.substr(0, kLongestLine) + "...";
    if (level >= echoLevel) std::fprintf(stderr, "%s%s\n", level == Level::Info ? "" : "error: ", text.c_str());
    // Once full, this list keeps the earliest faults, whereas `recent` keeps the newest lines.
    if (level == Level::Fault && faults.size() < kKeptLines) faults.push_back(text);
    // Drops the older 400 at 800 lines, so the costly shift is rare and 400 remain.
    if (recent.size() == 2 * kKeptLines) recent.erase(recent.begin(), recent.begin() + kKeptLines);
    recent.push_back({level, std::move(text)});
    ++lineCount;
}

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}

void SetEcho(Level level) {
    echoLevel = level;
}

const std::vector<Line>& Recent() {
    return recent;
}

int LineCount() {
    return lineCount;
}

const std::vector<std::string>& Faults() {
    return faults;
}

// The line count and the echo level keep their values.
void Reset() {
    isEnabled = true;
    recent.clear();
    faults.clear();
}

}  // namespace Log
