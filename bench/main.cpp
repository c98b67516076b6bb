// vistrel-bench [SECTION...]: runs the named sections, all of them without a name;
// vistrel-bench COMMAND ARGS...: runs one command (see bench.h); a command that shares a
// section's name needs its arguments.
#include "bench/bench.h"
#include "engine/start_up.h"

#include <cstdio>
#include <cstring>

namespace vistrel::bench {

// Keeps the lists of sections and commands and picks from them what to run. The registration
// objects in the other bench sources fill the lists during static initialisation, in an order
// between source files that is not fixed. Each list is therefore a local static, built on first
// use; a plain global might not exist yet when the first registration arrives. The program tries
// the first argument as a command, and otherwise takes all arguments as section names.
std::vector<Section>& Sections() {
    static std::vector<Section> sections;
    return sections;
}

RegisterSection::RegisterSection(std::string name, SectionFunction run) {
    Sections().push_back({std::move(name), run});
}

std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}

RegisterCommand::RegisterCommand(std::string name, CommandFunction run) {
    Commands().push_back({std::move(name), run});
}

// A string_view need not end in a null character, so each text is printed with its length, which
// printf wants as an int. A ratio below 1 means ours is the smaller: 50 against 100 gives 0.50.
void ReportComparison(std::string_view name, double ours, std::string_view peer, double theirs,
                      std::string_view unit) {
    const int u = static_cast<int>(unit.size());
    std::printf("%.*s: ours %.1f %.*s, %.*s %.1f %.*s, ratio %.2f\n", static_cast<int>(name.size()),
                name.data(), ours, u, unit.data(), static_cast<int>(peer.size()), peer.data(),
                theirs, u, unit.data(), ours / theirs);
    std::fflush(stdout);
}

void Report(std::string_view section, std::string_view measurement, double value,
            std::string_view unit) {
    // Four significant digits: 12.3456 prints as 12.35, and 123456 as 1.235e+05.
    std::printf("%.*s: %.*s: %.4g %.*s\n", static_cast<int>(section.size()), section.data(),
                static_cast<int>(measurement.size()), measurement.data(), value,
                static_cast<int>(unit.size()), unit.data());
    std::fflush(stdout);
}

} // namespace vistrel::bench

int main(int argc, char** argv) {
    vistrel::StartUpEngine();
    using vistrel::bench::Commands;
    using vistrel::bench::Sections;
    std::vector<std::string> wanted(argv + 1, argv + argc);
    if (!wanted.empty()) {
        // A command of a section's name runs only with arguments.
        const bool section = std::any_of(Sections().begin(), Sections().end(),
                                         [&](const auto& s) { return s.name == wanted.front(); });
        for (const auto& command : Commands()) {
            // "gallery" alone runs the section, "gallery a.vsq - out" the command. Any second word
            // counts as an argument, so to run that section along with others, name another one
            // first.
            if (command.name == wanted.front() && (wanted.size() > 1 || !section)) {
                return command.run(std::vector<std::string>(wanted.begin() + 1, wanted.end()));
            }
        }
    }
    // All names are checked before anything runs, so a misspelt last name does not cost the
    // measurements before it.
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
    // Sections run in the order of registration, not of the arguments, and one named twice runs
    // once.
    for (const auto& section : Sections()) {
        if (wanted.empty() ||
            std::find(wanted.begin(), wanted.end(), section.name) != wanted.end()) {
            section.run();
        }
    }
    return 0;
}
