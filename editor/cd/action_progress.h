#pragma once
// What the wizard's actions report to while they run.

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/pictures/file_copy.h"

namespace vistrel {

// Every member may be empty.
struct ActionProgress {
    // The overall bar, counted in files.
    std::function<void(int32_t Maximum)> SetMaximum;
    std::function<void(int32_t Position)> SetPosition;
    // The bar of the file being copied, in bytes, with its ProcessMessages between blocks.
    CopyProgress File;
    // Lets the window handle its pending events after each file.
    std::function<void()> ProcessMessages;
    // The working page's animation runs or stops.
    std::function<void(bool Active)> Animate;
};

// Calls a reporting member unless it is empty.
template <class F, class... A> void Notify(const F& f, A&&... args) {
    if (f) {
        f(std::forward<A>(args)...);
    }
}

// Which entries an action takes: every one, the ticked or the crossed ones.
constexpr int32_t AllPictures = 0;
constexpr int32_t TickedPictures = 1;
constexpr int32_t CrossedPictures = 2;

} // namespace vistrel
