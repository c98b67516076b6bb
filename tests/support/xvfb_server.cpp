#include "tests/support/xvfb_server.h"

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace vistrel::testing {

XvfbServer::XvfbServer(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) {
        throw std::runtime_error("pipe");
    }
    server_.emplace(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                                 std::to_string(width) + "x" + std::to_string(height) + "x24",
                                 "-nolisten", "tcp"},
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
    std::map<std::string, std::string> changes = {{"DISPLAY", display},
                                                  {"QT_QPA_PLATFORM", "xcb"},
                                                  {"WAYLAND_DISPLAY", ""},
                                                  {"SDL_AUDIODRIVER", "dummy"}};
    for (const auto& [name, value] : more) {
        changes[name] = value;
    }
    return EnvironmentWith(changes);
}

void WaitForWindow(const std::string& display, const ChildProcess& program,
                   const std::string& titlePattern) {
    RunForOutput({"xdotool", "search", "--all", "--sync", "--onlyvisible", "--pid",
                  std::to_string(program.Pid()), "--name", titlePattern},
                 EnvironmentWith({{"DISPLAY", display}}), std::chrono::seconds(20));
}

namespace {

std::string FirstWindow(const std::string& display, const ChildProcess& program,
                        const std::string& titlePattern) {
    const std::vector<uint8_t> ids =
        RunForOutput({"xdotool", "search", "--all", "--sync", "--onlyvisible", "--pid",
                      std::to_string(program.Pid()), "--name", titlePattern},
                     EnvironmentWith({{"DISPLAY", display}}), std::chrono::seconds(20));
    const std::string text(ids.begin(), ids.end());
    return text.substr(0, text.find('\n'));
}

void Focus(const std::string& display, const ChildProcess& program,
           const std::string& titlePattern) {
    RunForOutput({"xdotool", "search", "--all", "--sync", "--onlyvisible", "--pid",
                  std::to_string(program.Pid()), "--name", titlePattern, "windowfocus", "--sync"},
                 EnvironmentWith({{"DISPLAY", display}}), std::chrono::seconds(20));
}

} // namespace

void PressKeys(const std::string& display, const ChildProcess& program,
               const std::string& titlePattern, const std::vector<std::string>& keys) {
    Focus(display, program, titlePattern);
    // Typed into the focused window, so a window that a key closes is no longer needed.
    std::vector<std::string> command = {"key"};
    command.insert(command.end(), keys.begin(), keys.end());
    RunXdotool(display, command);
}

void TypeText(const std::string& display, const ChildProcess& program,
              const std::string& titlePattern, const std::string& text) {
    Focus(display, program, titlePattern);
    RunXdotool(display, {"type", "--delay", "20", text});
}

WindowGeometry GeometryOf(const std::string& display, const ChildProcess& program,
                          const std::string& titlePattern) {
    const std::string window = FirstWindow(display, program, titlePattern);
    const std::vector<uint8_t> shell =
        RunForOutput({"xdotool", "getwindowgeometry", "--shell", window},
                     EnvironmentWith({{"DISPLAY", display}}), std::chrono::seconds(20));
    // Lines of NAME=VALUE.
    WindowGeometry g;
    const std::string text = "\n" + std::string(shell.begin(), shell.end());
    const auto value = [&](const std::string& name) {
        const size_t at = text.find("\n" + name + "=");
        return at == std::string::npos ? 0 : std::stoi(text.substr(at + name.size() + 2));
    };
    g.X = value("X");
    g.Y = value("Y");
    g.Width = value("WIDTH");
    g.Height = value("HEIGHT");
    return g;
}

void RunXdotool(const std::string& display, const std::vector<std::string>& commands) {
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), commands.begin(), commands.end());
    RunForOutput(command, EnvironmentWith({{"DISPLAY", display}}), std::chrono::seconds(60));
}

} // namespace vistrel::testing
