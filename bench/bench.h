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

// "section: measurement: value unit"
void Report(std::string_view section, std::string_view measurement, double value,
            std::string_view unit);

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
