// Section "load_picture": LoadPicture of a 6000x4000 JPEG at full size and in preview mode
// for a 160x120 panel (decoded at 1/8). Goal: the preview load takes at most two thirds of
// the full one; entropy decoding, which every scale needs, bounds the gain.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_pictures.h"
#include "engine/pictures/picture_loader.h"
#include "platform/graphics/picture.h"
#include "tests/support/temp_dir.h"

namespace vistrel::bench {
namespace {

constexpr int kRuns = 7;
constexpr int32_t kWidth = 6000;
constexpr int32_t kHeight = 4000;

double MedianLoadMs(const std::string& file, bool preview) {
    std::vector<double> ms;
    for (int run = 0; run <= kRuns; ++run) {
        TPicture picture;
        const double t = ElapsedMs([&] {
            if (preview) {
                const JPEGPreviewScope scope(160, 120);
                LoadPicture(file, "", picture);
            } else {
                LoadPicture(file, "", picture);
            }
        });
        if (run > 0) {
            ms.push_back(t);
        }
    }
    return Median(ms);
}

void RunPictureLoaderBench() {
    const testing::TempDir dir;
    const std::string file = dir.file("photo.jpg");
    const size_t bytes = WritePhotoLikeJPEG(file, kWidth, kHeight, 90);
    if (bytes == 0) {
        return;
    }
    const double full = MedianLoadMs(file, false);
    const double preview = MedianLoadMs(file, true);
    std::printf("LoadPicture JPEG %dx%d (file %.1f MB): preview 160x120 %.1f ms, full size "
                "%.1f ms, ratio %.2f (goal at most 0.67)\n",
                kWidth, kHeight, Megabytes(static_cast<double>(bytes)), preview, full,
                preview / full);
    std::fflush(stdout);
}

const RegisterSection registered("load_picture", RunPictureLoaderBench);

} // namespace
} // namespace vistrel::bench
