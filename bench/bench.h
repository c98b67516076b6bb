#pragma once
// The benchmark program's frame: named sections, each in a file of its own, and a timing
// helper. A section registers itself with
//
//     const vistrel::bench::RegisterSection registered("name", RunFunction);
//
// and prints one line per measurement with Report.

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel::bench {

using SectionFunction = void (*)();

struct Section {
    std::string name;
    SectionFunction run;
};

// Every registered section, in registration order.
std::vector<Section>& Sections();

struct RegisterSection {
    RegisterSection(std::string name, SectionFunction run);
};

// A command instead of the sections: vistrel-bench NAME ARGS... runs it alone; its result
// is the program's exit code. A command registers itself like a section.
using CommandFunction = int (*)(const std::vector<std::string>& args);

struct Command {
    std::string name;
    CommandFunction run;
};

std::vector<Command>& Commands();

struct RegisterCommand {
    RegisterCommand(std::string name, CommandFunction run);
};

// "NAME: ours 12.3 ms, PEER 15.0 ms, ratio 0.82" (ours over the peer's).
void ReportComparison(std::string_view name, double ours, std::string_view peer, double theirs,
                      std::string_view unit = "ms");

// "section: measurement: value unit"
void Report(std::string_view section, std::string_view measurement, double value,
            std::string_view unit);

// The median of the values (the mean of the middle two for an even count), 0 for none.
inline double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The wall time of one call of body in milliseconds.
template <class Body> double ElapsedMs(Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    body();
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

// The median wall time in seconds of `runs` calls of body; setup runs untimed before each.
template <class Setup, class Body> double MedianSeconds(int runs, Setup&& setup, Body&& body) {
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        setup();
        const auto start = std::chrono::steady_clock::now();
        body();
        const auto stop = std::chrono::steady_clock::now();
        seconds.push_back(std::chrono::duration<double>(stop - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds.empty() ? 0.0 : seconds[seconds.size() / 2];
}

template <class Body> double MedianSeconds(int runs, Body&& body) {
    return MedianSeconds(
        runs, [] {}, body);
}

} // namespace vistrel::bench
