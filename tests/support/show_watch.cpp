/*
 * Recognises solid pictures in screenshots of an X display by their colour. FilledWith judges one
 * shot from sample points, and WatchShow calls it shot after shot to build the order in which
 * pictures came. The other waits go through SettledScreenshot, which repeats a failed shot, and
 * WaitForScreen, which repeats until a condition holds; CentreOf uses them to find a coloured
 * area.
 */
#include "tests/support/show_watch.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "tests/support/wait_until.h"

namespace vistrel::testing {

bool Near(TColor a, TColor b) {
    // The limit is inclusive: 200 and 212 are close, 200 and 213 are not.
    const auto close = [](int x, int y) { return std::abs(x - y) <= 12; };
    return close(GetRValue(a), GetRValue(b)) && close(GetGValue(a), GetGValue(b)) &&
           close(GetBValue(a), GetBValue(b));
}

std::optional<std::string>
FilledWith(const Screenshot& shot, const std::vector<SolidPicture>& pictures, bool navigationBar) {
    // The first row below the picture area. With a height of 600 and the bar it is 573, and rows
    // 0, 191, 382 and 572 are sampled.
    const int32_t bottom = shot.Height - (navigationBar ? NavigationBarHeight : 0);
    for (const SolidPicture& picture : pictures) {
        bool filled = true;
        for (int32_t y : {0, bottom / 3, 2 * bottom / 3, bottom - 1}) {
            // One mismatch clears filled, which also keeps the remaining rows from being sampled.
            for (int32_t x = 0; x < shot.Width && filled; x += 57) {
                filled = Near(shot.At(x, y), picture.Colour);
            }
        }
        // With the bar asked for, its first and last rows must differ from the picture's colour; a
        // picture that covers the whole screen does not count.
        if (filled && navigationBar) {
            // A free place of the bar, right of the buttons.
            filled = !Near(shot.At(238, bottom), picture.Colour) &&
                     !Near(shot.At(238, shot.Height - 1), picture.Colour);
        }
        if (filled) {
            return picture.FileName;
        }
    }
    return std::nullopt;
}

std::vector<std::string> WatchShow(const std::string& display, ChildProcess& program,
                                   const std::vector<SolidPicture>& pictures, bool navigationBar,
                                   size_t count, std::chrono::seconds timeout) {
    std::vector<std::string> seen;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (seen.size() < count && std::chrono::steady_clock::now() < deadline &&
           program.Running()) {
        const std::optional<std::string> filled =
            FilledWith(TakeScreenshot(display), pictures, navigationBar);
        // A picture is added only when it differs from the last one added, so many shots of A give
        // one A. Shots that match nothing are passed over: A, nothing, A is still one A.
        if (filled && (seen.empty() || seen.back() != *filled)) {
            seen.push_back(*filled);
        }
    }
    return seen;
}

Screenshot SettledScreenshot(const std::string& display, std::chrono::seconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        try {
            return TakeScreenshot(display);
        } catch (const std::runtime_error&) {
            // The time is looked at only after a failed shot, so at least one is taken, and the
            // last error goes to the caller.
            if (std::chrono::steady_clock::now() >= end) {
                throw;
            }
        }
    }
}

bool WaitForScreen(const std::string& display, const std::function<bool(const Screenshot&)>& seen,
                   std::chrono::seconds timeout) {
    // The timeout holds for a single shot's retries as well as for the whole wait. A display that
    // keeps failing therefore throws instead of returning false.
    return WaitUntil([&] { return seen(SettledScreenshot(display, timeout)); }, timeout);
}

std::optional<TPoint> CentreOf(const std::string& display, TColor colour, TPoint minimum) {
    std::optional<TPoint> centre;
    WaitForScreen(display, [&](const Screenshot& s) {
        // The bounds start inside out, so that with no matching pixel right - left + 1 is -s.Width
        // and fails the minimum.
        int32_t left = s.Width, top = s.Height, right = -1, bottom = -1;
        for (int32_t y = 0; y < s.Height; ++y) {
            for (int32_t x = 0; x < s.Width; ++x) {
                if (Near(s.At(x, y), colour)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right - left + 1 < minimum.X || bottom - top + 1 < minimum.Y) {
            return false;
        }
        // The centre of the box around all matching pixels: columns 100 to 299 give 199.
        centre = TPoint{(left + right) / 2, (top + bottom) / 2};
        return true;
    });
    // Still empty when the wait ran out, so the result of WaitForScreen is not needed.
    return centre;
}

} // namespace vistrel::testing
