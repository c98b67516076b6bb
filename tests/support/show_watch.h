#pragma once
// Watching a show of solid pictures on an X display: which picture fills the picture area
// of a screenshot, and the pictures that fill it one after the other.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"
#include "tests/support/child_process.h"
#include "tests/support/x_screenshot.h"

namespace vistrel::testing {

// The height of the presentation window's navigation bar at the bottom of the screen.
constexpr int32_t NavigationBarHeight = 27;

struct SolidPicture {
    std::string FileName;
    TColor Colour;
};

// Each channel within 12 of the other's.
bool Near(TColor a, TColor b);

// The picture that fills the picture area, above the bar or without it; nothing while the
// screen shows anything else.
std::optional<std::string>
FilledWith(const Screenshot& shot, const std::vector<SolidPicture>& pictures, bool navigationBar);

// The pictures that filled the screen one after the other, until there are count of them,
// the program has ended or the time is over.
std::vector<std::string> WatchShow(const std::string& display, ChildProcess& program,
                                   const std::vector<SolidPicture>& pictures, bool navigationBar,
                                   size_t count,
                                   std::chrono::seconds timeout = std::chrono::seconds(40));

// The screen, once the display answers; until then shots are tried again until the time is
// over.
Screenshot SettledScreenshot(const std::string& display,
                             std::chrono::seconds timeout = std::chrono::seconds(20));

// Takes screenshots until one is seen as asked; false when the time is over first.
bool WaitForScreen(const std::string& display, const std::function<bool(const Screenshot&)>& seen,
                   std::chrono::seconds timeout = std::chrono::seconds(20));

// The centre of an area shown in the colour, at least minimum pixels wide and high, once it
// is on the screen; nothing when it does not come.
std::optional<TPoint> CentreOf(const std::string& display, TColor colour,
                               TPoint minimum = TPoint{100, 80});

} // namespace vistrel::testing
