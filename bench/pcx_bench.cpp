// Section "pcx": decoding PCX files from memory with the picture class, in megabytes of
// decoded pixels (width x height x bytes per pixel) per second. There is no peer.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_pictures.h"
#include "engine/pictures/formats/pcx_codec.h"
#include "engine/pictures/formats/pcx_image.h"

namespace vistrel::bench {
namespace {

constexpr int kRuns = 9;
constexpr int32_t kWidth = 4000;
constexpr int32_t kHeight = 3000;

void RunPcxBench() {
    const TBitmap photo = PhotoLikePicture(kWidth, kHeight);
    // The 8-bit case is the photograph itself with its pixels converted; the 1-bit case starts
    // from a drawing instead.
    TBitmap indexed = photo;
    indexed.SetPixelFormat(pf8bit);
    TBitmap mono = DrawingLikePicture(kWidth, kHeight);
    mono.SetPixelFormat(pf1bit);
    const struct {
        const char* name;
        const TBitmap* picture;
        int mode;
        // Sets the rate by decoded size, not file size: the 24-bit picture counts 4000 * 3000 * 3
        // = 36,000,000 bytes, the 1-bit one 1,500,000.
        double bytesPerPixel;
    } cases[] = {
        {"PCX 8-bit 1 plane", &indexed, 3, 1},
        {"PCX 24-bit 3 planes", &photo, 4, 3},
        {"PCX 1-bit 1 plane", &mono, 1, 1.0 / 8},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> file;
        WritePCXFile(*c.picture, c.mode, file);
        std::vector<double> ms;
        uint64_t keep = 0;
        // Runs ten times and drops run 0, which warms caches and memory, so nine times go into the
        // median.
        for (int run = 0; run <= kRuns; ++run) {
            const double t = ElapsedMs([&] {
                // A new picture object in every run, so its creation and release are timed along
                // with the decoding.
                TPCXImage picture;
                picture.LoadFromStream(file);
                // Reading a byte of the middle row makes the result count, so the compiler cannot
                // drop the decoding as unused.
                keep += picture.ScanLine(kHeight / 2)[5];
            });
            if (run > 0) {
                ms.push_back(t);
            }
        }
        const double median = Median(ms);
        const double pixels = static_cast<double>(kWidth) * kHeight * c.bytesPerPixel;
        std::printf("%s %dx%d: %.1f ms, %.0f MB/s of pixels (file %.1f MB)\n", c.name, kWidth,
                    kHeight, median, Megabytes(pixels) / (median / 1e3),
                    Megabytes(static_cast<double>(file.size())));
        std::fflush(stdout);
        // Gives the sum a visible use; at worst it prints an empty line.
        if (keep == 1) {
            std::printf("\n");
        }
    }
}

const RegisterSection registered("pcx", RunPcxBench);

} // namespace
} // namespace vistrel::bench
