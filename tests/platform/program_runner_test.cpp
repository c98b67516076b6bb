/*
 * Starts real programs through RunProgram and compares the status, code and captured output with
 * what each command is known to do, then looks up names with FindProgram in a PATH built for the
 * test. The cases need a POSIX system with tools such as sh, cat, head and touch. Some tests
 * change state of the whole process, namely the SIGCHLD handling, the current folder and PATH, so
 * they must not run beside others in one process.
 */
#include "platform/program_runner.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/current_folder.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

using namespace std::chrono_literals;
using Status = ProgramResult::Status;

TEST(RunProgram, ReportsHowTheProgramEnded) {
    struct Case {
        std::vector<std::string> arguments;
        Status status;
        // The meaning depends on the status: the exit code after Exited, the signal number after
        // Signalled (SIGTERM is 15), an errno value after NotStarted, and 0 after TimedOut.
        int code;
        std::chrono::milliseconds limit = 10s;
    };
    const Case cases[] = {
        {{"true"}, Status::Exited, 0},
        {{"false"}, Status::Exited, 1},
        {{"sh", "-c", "exit 7"}, Status::Exited, 7},
        {{"sh", "-c", "kill -TERM $$"}, Status::Signalled, 15},
        // Standard input is empty, so a reader ends at once.
        {{"cat"}, Status::Exited, 0},
        {{"sleep", "60"}, Status::TimedOut, 0, 200ms},
        {{"/nirgends/programm"}, Status::NotStarted, ENOENT},
        {{"kein-solches-programm-da"}, Status::NotStarted, ENOENT},
        {{}, Status::NotStarted, EINVAL},
    };
    for (const auto& c : cases) {
        const ProgramResult result = RunProgram(c.arguments, c.limit);
        const std::string shown = c.arguments.empty() ? "" : c.arguments.back();
        EXPECT_EQ(result.status, c.status) << shown;
        EXPECT_EQ(result.ExitCode, c.code) << shown;
        // A timeout carries code 0 as well, so the code alone does not prove success.
        EXPECT_EQ(result.Succeeded(), c.status == Status::Exited && c.code == 0) << shown;
    }
}

TEST(RunProgram, AnEndWhoseStatusTheSystemTookIsNoSuccess) {
    // With SIGCHLD ignored the kernel reaps children itself: no exit status is left to read.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    // The old handling is saved here and put back before the checks, so that later tests can read
    // exit statuses again.
    ASSERT_EQ(::sigaction(SIGCHLD, &ignore, &previous), 0);
    const ProgramResult result = RunProgram({"false"}, 10s);
    ::sigaction(SIGCHLD, &previous, nullptr);
    EXPECT_EQ(result.status, Status::Unknown);
    EXPECT_FALSE(result.Succeeded());
}

TEST(RunProgram, HandsEachArgumentOverAsItIsWithoutAShell) {
    testing::TempDir dir;
    const std::string name = dir.file("a b;c $(touch x) `y` 'z' \"w\" \\ * %f");
    ASSERT_TRUE(RunProgram({"touch", name}, 10s).Succeeded());
    EXPECT_TRUE(std::filesystem::exists(name));
    // A name split at its spaces would leave a different set of files; exactly one entry may
    // exist.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(RunProgram, KeepsTheStandardOutputWhenAskedButNotTheErrors) {
    std::string output = "alt";
    EXPECT_TRUE(
        RunProgram({"sh", "-c", "echo eins; echo zwei >&2; echo drei"}, 10s, output).Succeeded());
    EXPECT_EQ(output, "eins\ndrei\n");
    // Far more than a pipe holds, and the program does not wait for a reader.
    EXPECT_TRUE(RunProgram({"head", "-c", "3000000", "/dev/zero"}, 10s, output).Succeeded());
    // The text is cut at the limit, yet head succeeded, so the pipe must still be drained after
    // that; a closed pipe would have made head fail.
    EXPECT_EQ(output.size(), MaxProgramOutput);
    EXPECT_EQ(RunProgram({"kein-solches-programm-da"}, 10s, output).status, Status::NotStarted);
    // A program that never started still clears the text of the run before.
    EXPECT_EQ(output, "");
}

TEST(FindProgram, LooksInTheAbsoluteFoldersOfPathForExecutableFiles) {
    testing::TempDir dir;
    const std::string runnable = dir.write("bin/werkzeug", "#!/bin/sh\n");
    ::chmod(runnable.c_str(), 0755);
    dir.write("bin/daten", "x");
    std::filesystem::create_directories(dir.path() / "bin/ordner");
    dir.write("relative/werkzeug2", "#!/bin/sh\n");
    ::chmod(dir.file("relative/werkzeug2").c_str(), 0755);

    const testing::CurrentFolder inDir(dir.path());
    // The relative entry would lead to werkzeug2 from the current folder, and an empty entry
    // traditionally means the current folder itself. Just the absolute bin may be searched.
    const testing::ScopedEnv path("PATH", ("relative::" + dir.file("bin")).c_str());
    EXPECT_EQ(FindProgram("werkzeug"), runnable);
    EXPECT_EQ(FindProgram("daten"), "");
    EXPECT_EQ(FindProgram("ordner"), "");
    EXPECT_EQ(FindProgram("werkzeug2"), "");
    // A full path bypasses PATH but must still name an executable file, as the next check with
    // daten shows.
    EXPECT_EQ(FindProgram(runnable), runnable);
    EXPECT_EQ(FindProgram(dir.file("bin/daten")), "");
    EXPECT_EQ(FindProgram(""), "");
}

} // namespace
} // namespace vistrel
