#pragma once
// A property a fuzz target checks: when it does not hold, the run ends with the target's
// name and what failed, so the fuzzer keeps the input.

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace vistrel {

inline void FuzzCheck(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
        std::abort();
    }
}

} // namespace vistrel
