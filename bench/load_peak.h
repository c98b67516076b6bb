#pragma once
// The peak memory of one LoadPicture, measured in a fresh child process (this program
// again, command "load-peak") from its peak resident set above what it held before the
// load. A picture that loads is then scaled smoothly into a 1920x1080 24-bit bitmap, as a
// show does.

#include <cstdint>
#include <string>

namespace vistrel::bench {

struct LoadPeak {
    int Result = -1;         // LoadPicture's result
    double PeakMB = 0;       // above the resident set before the load
    double Milliseconds = 0; // the load and the scaling
};

// False when the child cannot be run or fails.
bool MeasureLoadPeak(const std::string& fileName, LoadPeak& measured);

} // namespace vistrel::bench
