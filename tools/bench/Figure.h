#pragma once

#include <functional>
#include <vector>

// Defining one at namespace scope adds a `name value` line to the benchmark.
struct Figure {
    Figure(const char* name, double (*measure)());
};

// The seconds that the fastest of several runs took, which leaves out what other processes cost.
double FastestOf(int runs, const std::function<void()>& work);
// The same in processor time of the calling thread, which leaves out the time that other processes take from it.
double FastestThreadSecondsOf(int runs, const std::function<void()>& work);
double Median(std::vector<double> values);
// Reading a pixel waits for the drawing to finish.
void FinishDrawing();
