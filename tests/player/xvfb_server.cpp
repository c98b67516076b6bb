/*
 * Starts Xvfb with its standard output on a pipe and reads back the display number the server
 * picks; the line "99" gives ":99".
 */
#include "tests/player/xvfb_server.h"

#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace vistrel::testing {

XvfbServer::XvfbServer(int32_t width, int32_t height) {
    int fds[2];
    if (pipe(fds) != 0) {
        throw std::runtime_error("pipe");
    }
    server_.emplace(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                                 std::to_string(width) + "x" + std::to_string(height) + "x24",
                                 "-nolisten", "tcp"},
        EnvironmentWith({}), fds[1]);
    // With this copy open, the read below would wait forever if Xvfb ended without writing a
    // number.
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

} // namespace vistrel::testing
