#pragma once
// Waiting outside a Qt event loop for what another program does (a file it writes, a window
// it shows): the condition is looked at again and again until it holds or the time is up.

#include <chrono>
#include <thread>

namespace vistrel::testing {

// True as soon as the condition holds; false when it still does not at the end of the time.
template <class Condition> bool WaitUntil(Condition holds, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (holds()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        // A breath between looks leaves the machine to the programs the test waits for.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace vistrel::testing
