/*
 * Finds a program, starts it with posix_spawn and waits for it against a deadline. Both RunProgram
 * overloads go through Run, which resolves the name, spawns with the redirections and signal state
 * of SpawnSetup, and maps the result of WaitUntil to a ProgramResult. The overload that captures
 * output lends Run a memory file as the child's standard output and reads it back only after Run
 * has returned, so reading cannot hold up the child.
 */
#include "platform/program_runner.h"

#include "platform/text_split.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <thread>

extern char** environ;

namespace vistrel {

namespace {

// Folders usually carry the execute permission too, so the regular-file test is what keeps them
// out; stat follows symbolic links, so a link to a program is accepted.
bool IsExecutableFile(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(name.c_str(), X_OK) == 0;
}

enum class WaitOutcome {
    Ended,        // status holds how the child ended
    StillRunning, // the deadline came first
    Lost,         // the child is gone without a status to read (the system reaped it itself,
                  // as it does while SIGCHLD is ignored)
};

// Waits for the child until the deadline.
WaitOutcome WaitUntil(pid_t pid, int& status, std::chrono::steady_clock::time_point deadline) {
    // A failed call leaves -1, which selects the sleeping branch below and tells finish there is
    // nothing to close.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    const auto finish = [pidfd](WaitOutcome outcome) {
        if (pidfd >= 0) {
            ::close(pidfd);
        }
        return outcome;
    };
    for (;;) {
        // Asked before the clock is read, so a child that has already ended counts as Ended even
        // when the deadline has passed.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return finish(WaitOutcome::Ended);
        }
        if (done == -1 && errno != EINTR) {
            return finish(WaitOutcome::Lost);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The cast drops fractions, so less than one millisecond left already counts as the
        // deadline.
        if (left.count() <= 0) {
            return finish(WaitOutcome::StillRunning);
        }
        // The result of poll is not needed, since the next waitpid decides. The cap of 1000 ms
        // keeps the value within int for long timeouts: with 5000 ms left, the loop wakes at least
        // once a second.
        if (pidfd >= 0) {
            // The descriptor becomes readable when the child ends.
            pollfd watch{pidfd, POLLIN, 0};
            ::poll(&watch, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
        } else {
            // Kernels without pidfd_open: look again shortly.
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::min<long long>(left.count(), 10)));
        }
    }
}

// Standard input, output and error on /dev/null, or the output into a file of ours;
// signals as a fresh program has them.
class SpawnSetup {
public:
    explicit SpawnSetup(int outputFd = -1) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        // File actions run in the order added. Descriptor 2 must be open on /dev/null before the
        // branch without an output file copies it to descriptor 1.
        posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (outputFd >= 0) {
            // The copy made by dup2 has no close-on-exec flag, so it survives into the program
            // while the original descriptor, created with MFD_CLOEXEC, is closed there.
            posix_spawn_file_actions_adddup2(&actions_, outputFd, STDOUT_FILENO);
        } else {
            posix_spawn_file_actions_adddup2(&actions_, STDERR_FILENO, STDOUT_FILENO);
        }
        posix_spawnattr_init(&attributes_);
        // Blocked and ignored signals would otherwise be inherited through exec. The two sets take
        // effect only because setflags names them.
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes_, &none);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigdefault(&attributes_, &all);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    const posix_spawn_file_actions_t* Actions() const { return &actions_; }
    const posix_spawnattr_t* Attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

} // namespace

std::string FindProgram(const std::string& name) {
    if (name.empty()) {
        return {};
    }
    if (name.find('/') != std::string::npos) {
        return IsExecutableFile(name) ? name : std::string();
    }
    const char* path = std::getenv("PATH");
    // The default list serves only an unset PATH; an empty one yields no usable folder, so nothing
    // is found.
    for (const std::string_view folder :
         SplitAt(path ? path : "/usr/local/bin:/usr/bin:/bin", ':')) {
        // A relative entry would depend on the current folder.
        if (folder.empty() || folder.front() != '/') {
            continue;
        }
        std::string candidate(folder);
        candidate += '/';
        candidate += name;
        if (IsExecutableFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

namespace {

ProgramResult Run(const std::vector<std::string>& arguments, std::chrono::milliseconds timeout,
                  int outputFd) {
    // Taken before the lookup and the spawn, so their time counts against the limit as well.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    if (arguments.empty()) {
        return {ProgramResult::Status::NotStarted, EINVAL};
    }
    const std::string program = FindProgram(arguments.front());
    if (program.empty()) {
        return {ProgramResult::Status::NotStarted, ENOENT};
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // posix_spawn wants non-const pointers but does not change the texts. They point into
        // arguments, which outlives the call, and argv[0] stays the name as given, not the path
        // found.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    const SpawnSetup setup(outputFd);
    pid_t pid = -1;
    // The error number is the return value; errno is not used for it.
    const int error = posix_spawn(&pid, program.c_str(), setup.Actions(), setup.Attributes(),
                                  argv.data(), environ);
    if (error != 0) {
        return {ProgramResult::Status::NotStarted, error};
    }
    int status = 0;
    switch (WaitUntil(pid, status, deadline)) {
    case WaitOutcome::StillRunning:
        ::kill(pid, SIGKILL);
        // The blocking wait reaps the killed child so that no zombie stays. Until then its pid
        // cannot be reused, and a child that ended just before the kill is still reported as
        // TimedOut.
        while (::waitpid(pid, &status, 0) == -1 && errno == EINTR) {
        }
        return {ProgramResult::Status::TimedOut, 0};
    case WaitOutcome::Lost:
        return {ProgramResult::Status::Unknown, 0};
    case WaitOutcome::Ended:
        break;
    }
    if (WIFEXITED(status)) {
        return {ProgramResult::Status::Exited, WEXITSTATUS(status)};
    }
    return {ProgramResult::Status::Signalled, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

} // namespace

ProgramResult RunProgram(const std::vector<std::string>& arguments,
                         std::chrono::milliseconds timeout) {
    return Run(arguments, timeout, -1);
}

ProgramResult RunProgram(const std::vector<std::string>& arguments,
                         std::chrono::milliseconds timeout, std::string& output) {
    output.clear();
    // An anonymous file rather than a pipe: the program never waits for us to read.
    const int fd = ::memfd_create("program-output", MFD_CLOEXEC);
    if (fd < 0) {
        return {ProgramResult::Status::NotStarted, errno};
    }
    const ProgramResult result = Run(arguments, timeout, fd);
    // The child wrote through the same open file and moved the shared offset to the end, so
    // reading must start with a rewind. This happens whatever the result, so output written before
    // a timeout is kept.
    if (::lseek(fd, 0, SEEK_SET) == 0) {
        char buffer[4096];
        ssize_t got = 0;
        while (output.size() < MaxProgramOutput && (got = ::read(fd, buffer, sizeof buffer)) != 0) {
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                break;
            }
            // A short read can leave the total off a multiple of 4096; with 100 bytes of room
            // left, only 100 of the bytes read are appended and the loop ends.
            output.append(buffer, std::min<size_t>(static_cast<size_t>(got),
                                                   MaxProgramOutput - output.size()));
        }
    }
    ::close(fd);
    return result;
}

} // namespace vistrel
