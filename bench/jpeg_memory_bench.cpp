// Section "jpeg_memory": the peak memory of loading a 6000x4000 JPEG through LoadPicture and
// scaling it smoothly into a 1920x1080 24-bit bitmap, as a show does. Measured in a fresh
// child process (this program again, command "load-peak"), from the peak resident set
// above the child's own before the load. Goal: no more than the decoded picture plus the
// target plus 10 %.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_pictures.h"
#include "engine/pictures/picture_loader.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace vistrel::bench {
namespace {

constexpr int32_t kWidth = 6000;
constexpr int32_t kHeight = 4000;
constexpr int32_t kScreenWidth = 1920;
constexpr int32_t kScreenHeight = 1080;

// A "Name:   123 kB" line of /proc/self/status, in kB; -1 when missing.
long StatusKilobytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) == 0) {
            return std::stol(line.substr(name.size() + 1));
        }
    }
    return -1;
}

// The child: vistrel-bench load-peak FILE. Prints "resident-before peak" in kB.
int LoadPeak(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: vistrel-bench load-peak FILE\n");
        return 2;
    }
    // The peak starts again from what is resident now (clear_refs 5 resets VmHWM).
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKilobytes("VmRSS");
    TPicture picture;
    const uint8_t result = LoadPicture(args[0], "", picture);
    if (result != LoadPictureOK || picture.Graphic() == nullptr) {
        std::fprintf(stderr, "LoadPicture: %d\n", result);
        return 1;
    }
    TBitmap screen;
    screen.SetPixelFormat(pf24bit);
    screen.SetSize(kScreenWidth, kScreenHeight);
    screen.Canvas().StretchDraw(Rect(0, 0, kScreenWidth, kScreenHeight), *picture.Graphic());
    std::printf("%ld %ld\n", before, StatusKilobytes("VmHWM"));
    return 0;
}

// Runs this program as the child and reads its two numbers; false when it fails.
bool MeasureInChild(const std::string& file, long& before, long& peak) {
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
    std::string name = file;
    char* argv[] = {self.data(), command.data(), name.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t got;
    while (spawned == 0 && (got = read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(got));
    }
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return false;
    }
    return std::sscanf(text.c_str(), "%ld %ld", &before, &peak) == 2;
}

void RunJpegMemoryBench() {
    const testing::TempDir dir;
    const std::string file = dir.file("photo.jpg");
    const size_t bytes = WritePhotoLikeJPEG(file, kWidth, kHeight, 90);
    if (bytes == 0) {
        return;
    }
    std::vector<double> peaks;
    for (int run = 0; run < 5; ++run) {
        long before = 0;
        long peak = 0;
        if (!MeasureInChild(file, before, peak)) {
            std::printf("JPEG peak memory: the child failed\n");
            return;
        }
        peaks.push_back(Megabytes(static_cast<double>(peak - before) * 1024));
    }
    const double peakMB = Median(peaks);
    const double picture = static_cast<double>(kWidth) * kHeight * 3;
    const double screen = static_cast<double>(kScreenWidth) * kScreenHeight * 3;
    const double goal = Megabytes(picture + screen) * 1.1;
    char name[160];
    std::snprintf(name, sizeof name,
                  "JPEG %dx%d (file %.1f MB) via LoadPicture, scaled to %dx%d, peak memory", kWidth,
                  kHeight, Megabytes(static_cast<double>(bytes)), kScreenWidth, kScreenHeight);
    ReportComparison(name, peakMB, "goal", goal, "MB");
}

const RegisterSection registered("jpeg_memory", RunJpegMemoryBench);
const RegisterCommand child("load-peak", LoadPeak);

} // namespace
} // namespace vistrel::bench
