#pragma once
// Millimetres and pixels at one process-wide resolution: the screen's, except while
// printing lays out a page at the printer's. 25.4 millimetres are one inch.

#include <cstdint>

namespace vistrel {

int32_t ResolutionX();
int32_t ResolutionY();
long double PixelsPerMMX();
long double PixelsPerMMY();
long double MMPerPixelX();
long double MMPerPixelY();

// A resolution below 1 counts as 96 dots per inch, so no factor is infinite.
void SetResolution(int32_t DpiX, int32_t DpiY);

// Results are not rounded; callers turn them into whole pixels.
long double MMToPixelsX(long double MM);
long double MMToPixelsY(long double MM);
long double PixelsToMMX(long double Pixels);
long double PixelsToMMY(long double Pixels);

// The screen's logical dots per inch: 96 until the program's start-up reads the screen.
int32_t ScreenResolution();
void SetScreenResolution(int32_t Dpi);
// SetResolution with the screen's resolution on both axes.
void UseScreenResolution();

// Returns to the screen's resolution when the scope ends, however a print run ends.
class ScreenResolutionGuard {
public:
    ScreenResolutionGuard() = default;
    ~ScreenResolutionGuard() { UseScreenResolution(); }
    ScreenResolutionGuard(const ScreenResolutionGuard&) = delete;
    ScreenResolutionGuard& operator=(const ScreenResolutionGuard&) = delete;
};

} // namespace vistrel
