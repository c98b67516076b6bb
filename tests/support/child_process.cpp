/*
 * Starts programs, catches what they write and makes sure they end. RunProgram hands a
 * ChildProcess the write ends of two pipes, empties both until they close and then asks for the
 * exit code; RunForOutput builds on it and turns a code other than 0 into an exception. Running
 * and the destructor go through WaitForExit, which keeps the code once the program has been
 * reaped.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "tests/support/wait_until.h"

extern char** environ;

namespace vistrel::testing {

namespace {

// The pointers lead into the given strings, which must stay alive and unchanged until the spawn
// call is over. The null at the end marks the end of the list for posix_spawnp.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& s : strings) {
        pointers.push_back(const_cast<char*>(s.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

class Pipe {
public:
    Pipe() {
        // Close-on-exec keeps the pipe's own descriptors out of started programs; the copies dup2
        // makes on standard output and error lack the flag and stay open.
        if (pipe2(fds_, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
        }
    }
    ~Pipe() {
        CloseWrite();
        close(fds_[0]);
    }
    int ReadEnd() const { return fds_[0]; }
    int WriteEnd() const { return fds_[1]; }
    void CloseWrite() {
        // May be called twice: -1 marks the end as closed, so the destructor does not close a
        // number that has since been given to another file.
        if (fds_[1] != -1) {
            close(fds_[1]);
            fds_[1] = -1;
        }
    }

private:
    int fds_[2] = {-1, -1};
};

} // namespace

std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // Compares the name before the '=': "PATH=/bin" is looked up as "PATH". Changed variables
        // are left out here and added below, so none appears twice.
        if (changes.count(text.substr(0, text.find('='))) == 0) {
            environment.push_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) {
            environment.push_back(name + "=" + value);
        }
    }
    return environment;
}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment, int outputFd, int errorFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd != -1) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    }
    if (errorFd != -1) {
        posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);
    }
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    // The spawn call returns its error number instead of setting errno, hence strerror(result)
    // below.
    const int result = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        pid_ = -1;
        throw std::runtime_error(arguments[0] + ": " + std::strerror(result));
    }
}

ChildProcess::~ChildProcess() {
    // Asked first, so that an X server removes its socket and lock file.
    if (Running()) {
        kill(pid_, SIGTERM);
        if (!WaitForExit(std::chrono::seconds(5))) {
            kill(pid_, SIGKILL);
            // Collects the killed program, which would otherwise stay behind as a zombie.
            waitpid(pid_, nullptr, 0);
        }
    }
}

bool ChildProcess::Running() {
    return pid_ != -1 && !WaitForExit(std::chrono::milliseconds(0));
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
    WaitUntil(
        [&] {
            // Once reaped, the process id no longer belongs to this child, so later calls answer
            // from the stored code.
            if (exitCode_) {
                return true;
            }
            int status = 0;
            const pid_t done = waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                // A program killed by signal 9 gives 128 + 9 = 137.
                exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            return done != 0; // ended, or no child left to wait for
        },
        timeout);
    return exitCode_;
}

ProgramRun RunProgram(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment,
                      std::chrono::milliseconds timeout) {
    Pipe output;
    Pipe errors;
    ChildProcess child(arguments, environment, output.WriteEnd(), errors.WriteEnd());
    // The read ends report the end only when no write end is left open, so the parent's own copies
    // must go.
    output.CloseWrite();
    errors.CloseWrite();
    ProgramRun run;
    std::string* const targets[2] = {&run.Output, &run.Errors};
    bool open[2] = {true, true};
    // One deadline covers all the reading, however often output arrives.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (open[0] || open[1]) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            // The child's destructor ends the program as the exception leaves.
            throw std::runtime_error(arguments[0] + " endet nicht");
        }
        // Both streams are watched together, as a program blocks when a pipe nobody empties is
        // full. poll skips an entry with descriptor -1.
        pollfd watch[2] = {{open[0] ? output.ReadEnd() : -1, POLLIN, 0},
                           {open[1] ? errors.ReadEnd() : -1, POLLIN, 0}};
        // Time run out or a signal: the loop's start checks the deadline again.
        if (poll(watch, 2, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        for (int k = 0; k < 2; ++k) {
            // Any event leads to a read, since a hang-up can come without POLLIN; the read then
            // returns 0 and closes the stream.
            if (!open[k] || watch[k].revents == 0) {
                continue;
            }
            char buffer[65536];
            const ssize_t n = read(watch[k].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                open[k] = false;
                continue;
            }
            targets[k]->append(buffer, static_cast<size_t>(n));
        }
    }
    // Closed streams do not mean that the program has ended, so its exit is waited for separately.
    const std::optional<int> code = child.WaitForExit(timeout);
    if (!code) {
        throw std::runtime_error(arguments[0] + " endet nicht");
    }
    run.ExitCode = *code;
    return run;
}

std::vector<uint8_t> RunForOutput(const std::vector<std::string>& arguments,
                                  const std::vector<std::string>& environment,
                                  std::chrono::milliseconds timeout) {
    const ProgramRun run = RunProgram(arguments, environment, timeout);
    if (run.ExitCode != 0) {
        throw std::runtime_error(arguments[0] + " ist fehlgeschlagen: " + run.Errors);
    }
    return std::vector<uint8_t>(run.Output.begin(), run.Output.end());
}

} // namespace vistrel::testing
