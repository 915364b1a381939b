#pragma once

#include <functional>

// Defining one at namespace scope adds a `name value` line to the benchmark.
struct Figure {
    Figure(const char* name, double (*measure)());
};

// The seconds that the fastest of several runs took, which leaves out what other processes cost.
double FastestOf(int runs, const std::function<void()>& work);
