#include "tests/support/xvfb_server.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>

#include "tests/support/wait_until.h"

namespace vistrel::testing {

XvfbServer::XvfbServer(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) {
        throw std::runtime_error("pipe");
    }
    server_.emplace(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                                 std::to_string(width) + "x" + std::to_string(height) + "x24",
                                 "-nolisten", "tcp", "-noreset"},
        EnvironmentWith({}), fds[1]);
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        throw std::runtime_error("Xvfb hat keine Anzeige geöffnet");
    }
    display_ = ":" + number;
}

std::vector<std::string> EnvironmentOnDisplay(const std::string& display,
                                              const std::map<std::string, std::string>& more) {
    std::map<std::string, std::string> changes = {
        {"DISPLAY", display},
        {"QT_QPA_PLATFORM", "xcb"},
        {"WAYLAND_DISPLAY", ""},
        {"SDL_AUDIODRIVER", "dummy"},
        // No session bus runs beside the test servers. Without an address, D-Bus forks a bus
        // starter from Qt's D-Bus thread while the program starts, and under ASan that child
        // can hang on a lock another thread held, keeping the test's pipes open.
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vistrel-test-bus"}};
    for (const auto& [name, value] : more) {
        changes[name] = value;
    }
    return EnvironmentWith(changes);
}

namespace {

constexpr std::chrono::milliseconds AttemptTime{5000};

// Waits for the program's visible window with the title, then runs the commands that
// follow on it; the output is xdotool's (the windows found, one per line). A window that
// goes while xdotool looks at the windows fails its search (BadWindow), and a focus that
// another of the program's windows takes before it arrives leaves "windowfocus --sync"
// waiting for good; either way the search starts again, until the time is up.
std::vector<uint8_t> SearchWindow(const std::string& display, const ChildProcess& program,
                                  const std::string& titlePattern,
                                  const std::vector<std::string>& then) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::vector<std::string> command = {"xdotool",
                                        "search",
                                        "--all",
                                        "--sync",
                                        "--onlyvisible",
                                        "--pid",
                                        std::to_string(program.Pid()),
                                        "--name",
                                        titlePattern};
    command.insert(command.end(), then.begin(), then.end());
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        try {
            return RunForOutput(command, EnvironmentWith({{"DISPLAY", display}}),
                                std::clamp(left, std::chrono::milliseconds(1), AttemptTime));
        } catch (const std::runtime_error&) {
            if (std::chrono::steady_clock::now() >= end) {
                throw;
            }
        }
    }
}

} // namespace

void WaitForWindow(const std::string& display, const ChildProcess& program,
                   const std::string& titlePattern) {
    SearchWindow(display, program, titlePattern, {});
}

std::ptrdiff_t VisibleWindows(const std::string& display, const ChildProcess& program,
                              const std::string& titlePattern) {
    try {
        const std::vector<uint8_t> ids =
            RunForOutput({"xdotool", "search", "--all", "--onlyvisible", "--pid",
                          std::to_string(program.Pid()), "--name", titlePattern},
                         EnvironmentWith({{"DISPLAY", display}}), std::chrono::seconds(20));
        // One id per line, so "12\n34\n" counts as 2.
        return std::count(ids.begin(), ids.end(), '\n');
    } catch (const std::runtime_error&) {
        return 0; // xdotool fails when it finds none
    }
}

void PressKeys(const std::string& display, const ChildProcess& program,
               const std::string& titlePattern, const std::vector<std::string>& keys) {
    SearchWindow(display, program, titlePattern, {"windowfocus", "--sync"});
    // Typed into the focused window, so a window that a key closes is no longer needed.
    std::vector<std::string> command = {"key"};
    command.insert(command.end(), keys.begin(), keys.end());
    RunXdotool(display, command);
}

bool EscapeUntilGone(const std::string& display, const ChildProcess& program,
                     const std::string& titlePattern) {
    return WaitUntil(
        [&] {
            if (VisibleWindows(display, program, titlePattern) > 0) {
                try {
                    PressKeys(display, program, titlePattern, {"Escape"});
                } catch (const std::runtime_error&) {
                    // gone meanwhile
                }
            }
            return VisibleWindows(display, program, titlePattern) == 0;
        },
        std::chrono::seconds(20));
}

void TypeText(const std::string& display, const ChildProcess& program,
              const std::string& titlePattern, const std::string& text) {
    SearchWindow(display, program, titlePattern, {"windowfocus", "--sync"});
    RunXdotool(display, {"type", "--delay", "20", text});
}

WindowGeometry GeometryOf(const std::string& display, const ChildProcess& program,
                          const std::string& titlePattern) {
    const std::vector<uint8_t> ids = SearchWindow(display, program, titlePattern, {});
    const std::string found(ids.begin(), ids.end());
    // Several windows may match; the text up to the first newline is the first one's id.
    const std::vector<uint8_t> shell =
        RunForOutput({"xdotool", "getwindowgeometry", "--shell", found.substr(0, found.find('\n'))},
                     EnvironmentWith({{"DISPLAY", display}}), std::chrono::seconds(20));
    // Lines of NAME=VALUE.
    const std::string text = "\n" + std::string(shell.begin(), shell.end());
    // The newline put before the text lets the first line be found like the others, and searching
    // for "\nX=" keeps a name from matching inside a longer one. The 2 skips that newline and the
    // "="; stoi stops at the line's end. A name that is absent gives 0.
    const auto value = [&](const std::string& name) {
        const size_t at = text.find("\n" + name + "=");
        return at == std::string::npos ? 0 : std::stoi(text.substr(at + name.size() + 2));
    };
    return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
}

void RunXdotool(const std::string& display, const std::vector<std::string>& commands) {
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), commands.begin(), commands.end());
    // The limit holds for the whole chain: typing 1000 characters at a delay of 20 ms takes about
    // 20 seconds of it.
    RunForOutput(command, EnvironmentWith({{"DISPLAY", display}}), std::chrono::seconds(60));
}

} // namespace vistrel::testing
