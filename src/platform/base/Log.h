#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Format.h"

namespace Log {

// `Fault` is an error of the program itself, which tests and journeys fail on: a missing resource, an exception.
enum class Level { Info, Error, Fault };

struct Line {
    Level level;
    std::string text;
};

void Write(Level level, std::string text);

// With further arguments the text is a `Format` pattern.
template <class... Args>
void Info(std::string_view text, const Args&... args) {
    Write(Level::Info, sizeof...(args) > 0 ? Format(text, args...) : std::string(text));
}

template <class... Args>
void Error(std::string_view text, const Args&... args) {
    Write(Level::Error, sizeof...(args) > 0 ? Format(text, args...) : std::string(text));
}

template <class... Args>
void Fault(std::string_view text, const Args&... args) {
    Write(Level::Fault, Format(text, args...));
}

// While off, only faults are kept.
void SetEnabled(bool enabled);
// Lines of this level and above also go to the standard error stream.
void SetEcho(Level level);

// The newest few hundred lines, oldest first.
const std::vector<Line>& Recent();
// Grows with every kept line.
int LineCount();
const std::vector<std::string>& Faults();
// Forgets all lines and switches the log on.
void Reset();

}  // namespace Log

// Runs one operation. An exception is logged and ends only that operation.
template <class Operation>
void Guarded(Operation&& operation) {
    try {
        operation();
    } catch (const std::exception& error) {
        Log::Fault("Exception: {0}", error.what());
    }
}
