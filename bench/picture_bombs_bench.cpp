// Section "picture_bombs": the peak memory and time of LoadPicture for tiny files that
// declare sizes their bytes cannot hold (tests/engine/picture_bombs.h), each in a fresh
// child (load_peak.h), next to a normal 24 MP photograph. Goal: under 64 MB for every bomb.
#include <cstdio>
#include <string>

#include "bench/bench.h"
#include "bench/bench_pictures.h"
#include "bench/load_peak.h"
#include "tests/engine/picture_bombs.h"
#include "tests/support/temp_dir.h"

namespace vistrel::bench {
namespace {

constexpr double kGoalMB = 64;

// "LABEL: result R in T ms, peak memory: ours X MB, goal 64 MB, ratio X/64"; a picture
// that is no bomb reports its peak alone.
void Measure(const std::string& file, const std::string& label, bool bomb) {
    LoadPeak measured;
    if (!MeasureLoadPeak(file, measured)) {
        std::printf("%s: the child failed\n", label.c_str());
        return;
    }
    char name[200];
    std::snprintf(name, sizeof name, "%s: result %d in %.1f ms, peak memory", label.c_str(),
                  measured.Result, measured.Milliseconds);
    if (bomb) {
        ReportComparison(name, measured.PeakMB, "goal", kGoalMB, "MB");
    } else {
        Report("picture_bombs", name, measured.PeakMB, "MB");
    }
}

void RunPictureBombsBench() {
    const testing::TempDir dir;
    for (const testing::PictureBomb& bomb : testing::PictureBombs()) {
        const std::string file = dir.file(bomb.fileName);
        if (!WriteBenchFile(file, bomb.bytes)) {
            return;
        }
        Measure(file, bomb.fileName + " (" + std::to_string(bomb.bytes.size()) + " bytes)", true);
    }
    const std::string photo = dir.file("photo.jpg");
    const size_t bytes = WritePhotoLikeJPEG(photo, 6000, 4000, 90);
    if (bytes != 0) {
        char label[120];
        std::snprintf(label, sizeof label, "a normal 6000x4000 JPEG (%.1f MB), for comparison",
                      Megabytes(static_cast<double>(bytes)));
        Measure(photo, label, false);
    }
}

const RegisterSection registered("picture_bombs", RunPictureBombsBench);

} // namespace
} // namespace vistrel::bench
