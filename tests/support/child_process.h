#pragma once
// Programs the end-to-end tests start: an argument vector and an environment, never a
// shell. A program still running when its object goes is ended.

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vistrel::testing {

// The test's own environment with some variables replaced (an empty value removes one).
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& changes);

class ChildProcess {
public:
    // Starts the program (found on PATH unless the name has a '/'); its standard output
    // goes to outputFd and its standard error to errorFd when they are not -1. Throws
    // std::runtime_error when it cannot start.
    ChildProcess(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, int outputFd = -1, int errorFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // The exit code once the program has ended within the time, or nothing. A program
    // ended by a signal gives 128 + the signal's number.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    bool Running();

private:
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

struct ProgramRun {
    int ExitCode = -1;
    std::string Output;
    std::string Errors;
};

// Runs a program to its end with both output streams caught; throws std::runtime_error
// when it cannot start or does not end within the time.
ProgramRun RunProgram(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment,
                      std::chrono::milliseconds timeout);

// Runs a program to its end and returns its standard output; throws std::runtime_error
// when it fails or does not end within the time.
std::vector<uint8_t> RunForOutput(const std::vector<std::string>& arguments,
                                  const std::vector<std::string>& environment,
                                  std::chrono::milliseconds timeout);

} // namespace vistrel::testing
