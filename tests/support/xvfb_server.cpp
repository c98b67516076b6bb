#include "tests/support/xvfb_server.h"

#include <unistd.h>

#include <chrono>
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

void PressKeys(const std::string& display, const ChildProcess& program,
               const std::string& titlePattern, const std::vector<std::string>& keys) {
    const std::vector<std::string> environment = EnvironmentWith({{"DISPLAY", display}});
    RunForOutput({"xdotool", "search", "--all", "--sync", "--onlyvisible", "--pid",
                  std::to_string(program.Pid()), "--name", titlePattern, "windowfocus", "--sync"},
                 environment, std::chrono::seconds(20));
    // Typed into the focused window, so a window that a key closes is no longer needed.
    std::vector<std::string> command = {"xdotool", "key"};
    command.insert(command.end(), keys.begin(), keys.end());
    RunForOutput(command, environment, std::chrono::seconds(20));
}

} // namespace vistrel::testing
