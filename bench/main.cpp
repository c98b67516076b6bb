// vistrel-bench [SECTION...]: runs the named sections, all of them without a name.
#include "bench/bench.h"

#include <cstdio>
#include <cstring>

namespace vistrel::bench {

std::vector<Section>& Sections() {
    static std::vector<Section> sections;
    return sections;
}

RegisterSection::RegisterSection(std::string name, SectionFunction run) {
    Sections().push_back({std::move(name), run});
}

void Report(std::string_view section, std::string_view measurement, double value,
            std::string_view unit) {
    std::printf("%.*s: %.*s: %.4g %.*s\n", static_cast<int>(section.size()), section.data(),
                static_cast<int>(measurement.size()), measurement.data(), value,
                static_cast<int>(unit.size()), unit.data());
    std::fflush(stdout);
}

} // namespace vistrel::bench

int main(int argc, char** argv) {
    using vistrel::bench::Sections;
    std::vector<std::string> wanted(argv + 1, argv + argc);
    for (const std::string& name : wanted) {
        const bool known = std::any_of(Sections().begin(), Sections().end(),
                                       [&](const auto& s) { return s.name == name; });
        if (!known) {
            std::fprintf(stderr, "unknown section '%s'; sections:", name.c_str());
            for (const auto& s : Sections()) {
                std::fprintf(stderr, " %s", s.name.c_str());
            }
            std::fprintf(stderr, "\n");
            return 2;
        }
    }
    for (const auto& section : Sections()) {
        if (wanted.empty() ||
            std::find(wanted.begin(), wanted.end(), section.name) != wanted.end()) {
            section.run();
        }
    }
    return 0;
}
