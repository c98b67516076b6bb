#pragma once
// Copying a file block by block while the user interface stays alive.

#include <cstdint>
#include <functional>
#include <string>

namespace vistrel {

// What the copy reports to; every member may be empty. Position runs from 0 to Maximum,
// both in bytes, so files beyond 2 GiB report correctly.
struct CopyProgress {
    std::function<void(uint64_t maximum)> SetMaximum;
    std::function<void(uint64_t position)> SetPosition;
    // Lets the window handle its pending events between blocks.
    std::function<void()> ProcessMessages;
};

// A byte count on a progress bar, whose range is an int: counts beyond it (files above
// 2 GiB) are scaled down with their maximum.
int32_t BarMaximum(uint64_t Maximum);
int32_t BarPosition(uint64_t Position, uint64_t Maximum);

// The block size of the copy.
constexpr size_t CopyBlockSize = 415029;

// Copies Source to Dest with its time stamp and permissions; true on success. Two names of
// one file (a hard link, "./", a link in a folder of Dest's name) copy nothing and succeed;
// a symbolic link at Dest is replaced by the copy, never written through, wherever it
// points. A failure leaves no partial destination and never removes a file the copy did
// not create. The copy is not synced to disk (the
// source stays), as a plain copy command does. Never raises.
bool CopyFileWithProgress(const std::string& Source, const std::string& Dest,
                          const CopyProgress* progress);

} // namespace vistrel
