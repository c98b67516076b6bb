#pragma once
// An X server of the test's own (Xvfb) on a display number it chooses itself, for tests of
// the real programs; it ends with the object.

#include <cstddef>
#include <optional>
#include <string>

#include "tests/support/child_process.h"

namespace vistrel::testing {

class XvfbServer {
public:
    // A screen of the size at 24 bits per pixel; throws std::runtime_error when the server
    // opens no display. The server never resets: without that, each time its last client
    // went (a screenshot, xdotool) it started again and refused whoever came meanwhile.
    XvfbServer(int width, int height);
    // ":N"
    const std::string& Display() const { return display_; }

private:
    std::optional<ChildProcess> server_;
    std::string display_;
};

// The environment of a Qt program on the server's display, without sound.
std::vector<std::string> EnvironmentOnDisplay(const std::string& display,
                                              const std::map<std::string, std::string>& more = {});

// Waits until the program shows a window whose title matches the pattern (an extended
// regular expression); throws std::runtime_error when none appears in time.
void WaitForWindow(const std::string& display, const ChildProcess& program,
                   const std::string& titlePattern);

// How many of the program's visible windows have a title that matches the pattern (an
// extended regular expression); an empty pattern matches every title.
std::ptrdiff_t VisibleWindows(const std::string& display, const ChildProcess& program,
                              const std::string& titlePattern);

// Focuses the first visible window of the program whose title matches the pattern (an
// extended regular expression) once it appears, then types the keys (xdotool's names:
// "Escape", "ctrl+w", "alt+F4"). Throws std::runtime_error when that fails in time.
void PressKeys(const std::string& display, const ChildProcess& program,
               const std::string& titlePattern, const std::vector<std::string>& keys);
// The same for text, typed character by character.
void TypeText(const std::string& display, const ChildProcess& program,
              const std::string& titlePattern, const std::string& text);
// Esc into the program's window with the title until it is gone (false when it is still
// there after 20 seconds): without a window manager a key can come before the window takes
// it, and a window that goes while its key is pressed holds the press up until that gives
// up, so whether it is gone is asked again after each press.
bool EscapeUntilGone(const std::string& display, const ChildProcess& program,
                     const std::string& titlePattern);

// The place and size on the screen of the first visible window of the program whose title
// matches the pattern, once it appears.
struct WindowGeometry {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};
WindowGeometry GeometryOf(const std::string& display, const ChildProcess& program,
                          const std::string& titlePattern);

// Runs xdotool's commands on the display as one chain ("mousemove", "10", "20",
// "mousedown", "1", ...); throws std::runtime_error when it fails.
void RunXdotool(const std::string& display, const std::vector<std::string>& commands);

} // namespace vistrel::testing
