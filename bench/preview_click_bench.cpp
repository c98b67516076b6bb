// Section "preview_click": what a click on a 24 MP JPEG in the picture list costs the
// preview, LoadPicture in preview mode for a 160x120 panel (decoded at 1/8), side by side in
// one run with djpeg decoding the same file at 1/8 as a whole process, the file in the page
// cache for both. Goal: ratio at most 1.1. The two take turns, so that a load on the machine
// falls on both alike; each figure is the median of the runs.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_pictures.h"
#include "engine/pictures/picture_loader.h"
#include "platform/graphics/picture.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace vistrel::bench {
namespace {

struct Size {
    int32_t Width, Height;
};
// The picture and the preview panel it is loaded for.
constexpr Size kPicture{6000, 4000};
constexpr Size kPanel{160, 120};
constexpr int kRuns = 15;

void RunPreviewClickBench() {
    const testing::TempDir dir;
    const std::string file = dir.file("photo-24mp.jpg");
    if (WritePhotoLikeJPEG(file, kPicture.Width, kPicture.Height, 90) == 0) {
        std::printf("preview click: cannot write %s\n", file.c_str());
        return;
    }
    const std::vector<std::string> djpeg = {"djpeg",    "-scale",    "1/8",
                                            "-outfile", "/dev/null", file};
    const std::vector<std::string> environment = testing::EnvironmentWith({});
    std::vector<double> ours;
    std::vector<double> theirs;
    try {
        // One untimed run of each brings the file and the programs into the caches.
        for (int run = 0; run <= kRuns; ++run) {
            TPicture picture;
            uint8_t result = LoadPictureNotReadable;
            const double load = ElapsedMs([&] {
                const JPEGPreviewScope preview(kPanel.Width, kPanel.Height);
                result = LoadPicture(file, "", picture);
            });
            if (result != LoadPictureOK || picture.Width() != kPicture.Width / 8) {
                std::printf("preview click: the picture did not load at 1/8\n");
                return;
            }
            int exitCode = -1;
            const double process = ElapsedMs([&] {
                exitCode =
                    testing::RunProgram(djpeg, environment, std::chrono::seconds(30)).ExitCode;
            });
            if (exitCode != 0) {
                std::printf("preview click: djpeg failed (scripts/install-deps installs it)\n");
                return;
            }
            if (run > 0) {
                ours.push_back(load);
                theirs.push_back(process);
            }
        }
    } catch (const std::exception& e) {
        std::printf("preview click: %s (scripts/install-deps installs djpeg)\n", e.what());
        return;
    }
    char name[120];
    std::snprintf(name, sizeof name,
                  "preview click, LoadPicture of a %dx%d JPEG for a %dx%d panel, median of %d",
                  kPicture.Width, kPicture.Height, kPanel.Width, kPanel.Height, kRuns);
    ReportComparison(name, Median(ours), "djpeg -scale 1/8 (whole process)", Median(theirs));
}

const RegisterSection registered("preview_click", RunPreviewClickBench);

} // namespace
} // namespace vistrel::bench
