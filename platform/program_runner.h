#pragma once
// Outside programs (the desktop's database tools, wallpaper setters): started with an
// argument list through posix_spawn, never through a shell, so no name in an argument can
// change what runs; waited for at most a time limit.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace vistrel {

struct ProgramResult {
    enum class Status {
        Exited,     // ExitCode holds its exit status
        Signalled,  // ended by a signal (ExitCode holds its number)
        TimedOut,   // still running at the time limit: killed
        NotStarted, // not found or not executable (ExitCode holds the errno value)
        Unknown,    // ended, but how cannot be learned: the system took its exit status
    };
    Status status = Status::NotStarted;
    int ExitCode = 0;

    bool Succeeded() const { return status == Status::Exited && ExitCode == 0; }
};

// The program's full name: a name with a '/' as it is when it is an executable file,
// otherwise the first executable file of that name in the folders of PATH; empty when
// there is none.
std::string FindProgram(const std::string& name);

// Runs arguments[0] (found as FindProgram does) with the whole list as its arguments, in
// this process's environment, standard input, output and error on /dev/null. A program
// still running after timeout is killed; either way it is reaped before this returns.
ProgramResult RunProgram(const std::vector<std::string>& arguments,
                         std::chrono::milliseconds timeout);

// The most of a program's output that RunProgram keeps.
constexpr size_t MaxProgramOutput = size_t{1} << 20;

// As above, with the program's standard output (its first MaxProgramOutput bytes) in output;
// standard error still goes to /dev/null.
ProgramResult RunProgram(const std::vector<std::string>& arguments,
                         std::chrono::milliseconds timeout, std::string& output);

} // namespace vistrel
