// Section "jpeg_memory": the peak memory of loading a 6000x4000 JPEG through LoadPicture and
// scaling it smoothly into a 1920x1080 24-bit bitmap, as a show does (load_peak.h). Goal: no
// more than the decoded picture plus the target plus 10 %.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_pictures.h"
#include "bench/load_peak.h"
#include "tests/support/temp_dir.h"

namespace vistrel::bench {
namespace {

constexpr int32_t kWidth = 6000;
constexpr int32_t kHeight = 4000;

void RunJpegMemoryBench() {
    const testing::TempDir dir;
    const std::string file = dir.file("photo.jpg");
    const size_t bytes = WritePhotoLikeJPEG(file, kWidth, kHeight, 90);
    if (bytes == 0) {
        return;
    }
    std::vector<double> peaks;
    for (int run = 0; run < 5; ++run) {
        LoadPeak measured;
        if (!MeasureLoadPeak(file, measured) || measured.Result != 0) {
            std::printf("JPEG peak memory: the child failed\n");
            return;
        }
        peaks.push_back(measured.PeakMB);
    }
    const double picture = static_cast<double>(kWidth) * kHeight * 3;
    const double screen = 1920.0 * 1080 * 3;
    const double goal = Megabytes(picture + screen) * 1.1;
    char name[160];
    std::snprintf(name, sizeof name,
                  "JPEG %dx%d (file %.1f MB) via LoadPicture, scaled to 1920x1080, peak memory",
                  kWidth, kHeight, Megabytes(static_cast<double>(bytes)));
    ReportComparison(name, Median(peaks), "goal", goal, "MB");
}

const RegisterSection registered("jpeg_memory", RunJpegMemoryBench);

} // namespace
} // namespace vistrel::bench
