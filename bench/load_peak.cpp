/*
 * Measures what loading one picture costs in memory by running this same program again as a child.
 * MeasureLoadPeak starts the child with its standard output on a pipe, and LoadPeakCommand in the
 * child resets the peak counter, loads and scales the picture, and prints one line of four
 * numbers. The parent reads to the end of the pipe, waits for the child and parses that line, so
 * the printed format and the parsing must change together. A fresh process keeps memory used by
 * earlier measurements out of the figure.
 */
#include "bench/load_peak.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_pictures.h"
#include "engine/pictures/picture_loader.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"

extern char** environ;

namespace vistrel::bench {
namespace {

constexpr int32_t kScreenWidth = 1920;
constexpr int32_t kScreenHeight = 1080;

// A "Name:   123 kB" line of /proc/self/status, in kB; -1 when missing.
long StatusKilobytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon belongs to the match, so a longer name with the same beginning is not taken.
        // std::stol then skips the blanks and stops before "kB".
        if (line.rfind(name + ":", 0) == 0) {
            return std::stol(line.substr(name.size() + 1));
        }
    }
    return -1;
}

// The child: vistrel-bench load-peak FILE. Prints "result resident-before peak ms" (kB).
int LoadPeakCommand(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: vistrel-bench load-peak FILE\n");
        return 2;
    }
    // The peak starts again from what is resident now (clear_refs 5 resets VmHWM).
    std::ofstream("/proc/self/clear_refs") << "5";
    // Read after the reset and before the load, so it is the base that the parent subtracts from
    // the peak.
    const long before = StatusKilobytes("VmRSS");
    TPicture picture;
    uint8_t result = 0;
    const double ms = ElapsedMs([&] {
        result = LoadPicture(args[0], "", picture);
        // A picture that fails to load is not scaled, but its result is still printed with exit
        // code 0. The parent can so tell a refused picture from a failed child.
        if (result == LoadPictureOK && picture.Graphic() != nullptr) {
            TBitmap screen;
            screen.SetPixelFormat(pf24bit);
            screen.SetSize(kScreenWidth, kScreenHeight);
            screen.Canvas().StretchDraw(Rect(0, 0, kScreenWidth, kScreenHeight),
                                        *picture.Graphic());
        }
    });
    std::printf("%d %ld %ld %.1f\n", result, before, StatusKilobytes("VmHWM"), ms);
    return 0;
}

const RegisterCommand child("load-peak", LoadPeakCommand);

} // namespace

bool MeasureLoadPeak(const std::string& fileName, LoadPeak& measured) {
    int out[2];
    if (pipe(out) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = "vistrel-bench";
    std::string command = "load-peak";
    std::string name = fileName;
    char* argv[] = {self.data(), command.data(), name.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its own writing end before it reads; otherwise read would wait forever
    // for the end of the pipe.
    close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t got;
    while (spawned == 0 && (got = read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(got));
    }
    close(out[0]);
    int status = 0;
    // The order matters: without a spawned child there is no process to wait for, and the exit
    // code means something only after a normal exit.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return false;
    }
    long before = 0;
    long peak = 0;
    if (std::sscanf(text.c_str(), "%d %ld %ld %lf", &measured.Result, &before, &peak,
                    &measured.Milliseconds) != 4) {
        return false;
    }
    // /proc counts in units of 1024 bytes, so the difference is turned into bytes first.
    measured.PeakMB = Megabytes(static_cast<double>(peak - before) * 1024);
    return true;
}

} // namespace vistrel::bench
