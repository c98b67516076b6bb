// Section "bmp_tga": decoding BMP and Targa files from memory with the picture classes,
// against stb_image on the same bytes. Goal: ours at least as fast.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#include <stb/stb_image.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_pictures.h"
#include "engine/pictures/formats/tga_codec.h"
#include "engine/pictures/formats/tga_image.h"
#include "engine/pictures/scaling/smooth_bitmap.h"
#include "platform/graphics/bmp_codec.h"
#include "platform/little_endian.h"

namespace vistrel::bench {
namespace {

// The count is odd, so Median returns a time that was really measured, not the mean of two.
constexpr int kRuns = 9;
constexpr int32_t kWidth = 4000;
constexpr int32_t kHeight = 3000;

// A 24-bit Targa file with run-length rows (type 10), top row first: a run packet for two or
// more equal pixels, raw packets for the rest, never across a row.
std::vector<uint8_t> RunLengthTarga(const TBitmap& picture) {
    // These twelve bytes are the start of the 18-byte header: no identification text, no colour
    // table, type 10 and an origin of 0, 0. Width, height, depth and the descriptor byte follow.
    std::vector<uint8_t> out = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    AppendLittleEndian16(out, static_cast<uint16_t>(picture.Width()));
    AppendLittleEndian16(out, static_cast<uint16_t>(picture.Height()));
    out.push_back(24);
    // Bit 5 of the descriptor says that the first row is the top one. Without it a reader would
    // take the rows as stored from the bottom up.
    out.push_back(0x20);
    const auto same = [](const uint8_t* a, const uint8_t* b) {
        return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
    };
    const int32_t w = picture.Width();
    for (int32_t y = 0; y < picture.Height(); ++y) {
        const uint8_t* row = picture.ScanLine(y);
        int32_t x = 0;
        while (x < w) {
            int32_t run = 1;
            // A packet header has seven bits for the count less one, so 128 pixels is the longest
            // run.
            while (x + run < w && run < 128 && same(row + 3 * x, row + 3 * (x + run))) {
                ++run;
            }
            if (run > 1) {
                // Five equal pixels give 0x84, then the three bytes of one pixel.
                out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
                out.insert(out.end(), row + 3 * x, row + 3 * x + 3);
                x += run;
                continue;
            }
            int32_t raw = 1;
            // The pixel at x is known to start no run, so it is taken unchecked. The packet grows
            // until the next pixel equals its successor; a row's last pixel has none and is taken
            // too. For A B C C, raw stops at 2: header 0x01 with A and B, then a run packet for
            // the two C.
            while (x + raw < w && raw < 128 &&
                   (x + raw + 1 >= w || !same(row + 3 * (x + raw), row + 3 * (x + raw + 1)))) {
                ++raw;
            }
            out.push_back(static_cast<uint8_t>(raw - 1));
            out.insert(out.end(), row + 3 * x, row + 3 * (x + raw));
            x += raw;
        }
    }
    return out;
}

struct Case {
    std::string name;
    std::vector<uint8_t> file;
    bool targa;
};

std::vector<Case> Cases() {
    const TBitmap photo = PhotoLikePicture(kWidth, kHeight);
    std::vector<Case> cases;
    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);

    std::vector<uint8_t> bmp24;
    WriteBMP(photo, bmp24);
    cases.push_back({"BMP 24-bit " + size, std::move(bmp24), false});

    // A copy, because the Targa file below still needs the 24-bit picture.
    TBitmap indexed = photo;
    indexed.SetPixelFormat(pf8bit);
    std::vector<uint8_t> bmp8;
    WriteBMP(indexed, bmp8);
    cases.push_back({"BMP 8-bit " + size, std::move(bmp8), false});

    std::vector<uint8_t> tga;
    WriteTGAFile(photo, 2, "", tga);
    cases.push_back({"Targa 24-bit uncompressed " + size, std::move(tga), true});

    // The noisy photograph has few equal neighbours and would give mostly raw packets; the drawing
    // exercises the runs.
    cases.push_back(
        {"Targa 24-bit RLE " + size, RunLengthTarga(DrawingLikePicture(kWidth, kHeight)), true});
    return cases;
}

void RunBmpTgaBench() {
    for (const Case& c : Cases()) {
        std::vector<double> ours;
        std::vector<double> stb;
        // Takes one byte of each decoded picture, so that the compiler cannot drop the decoding as
        // unused.
        uint64_t keep = 0;
        // The first round warms the caches and is not counted.
        for (int run = 0; run <= kRuns; ++run) {
            // The picture lives inside the timed body, so its construction and destruction count,
            // as stbi_image_free does below.
            const double oursMs = ElapsedMs([&] {
                if (c.targa) {
                    TTGAImage picture;
                    picture.LoadFromStream(c.file);
                    keep += picture.ScanLine(picture.Height() / 2)[7];
                } else {
                    TSmoothBitmap picture;
                    picture.LoadFromStream(c.file);
                    keep += picture.ScanLine(picture.Height() / 2)[7];
                }
            });
            const double stbMs = ElapsedMs([&] {
                int w = 0;
                int h = 0;
                int channels = 0;
                // The final 0 asks for the file's own channel count, so no conversion is timed.
                stbi_uc* pixels = stbi_load_from_memory(
                    c.file.data(), static_cast<int>(c.file.size()), &w, &h, &channels, 0);
                if (pixels == nullptr) {
                    std::fprintf(stderr, "stb_image: %s\n", stbi_failure_reason());
                    return;
                }
                // stb_image's rows have no padding, so the middle row starts at width times
                // channels times h / 2.
                keep += pixels[static_cast<size_t>(w) * channels * (h / 2) + 7];
                stbi_image_free(pixels);
            });
            if (run > 0) {
                ours.push_back(oursMs);
                stb.push_back(stbMs);
            }
        }
        ReportComparison(c.name, Median(ours), "stb_image", Median(stb));
        // Makes the sum matter to the program's output.
        if (keep == 1) {
            std::printf("\n");
        }
    }
}

const RegisterSection registered("bmp_tga", RunBmpTgaBench);

} // namespace
} // namespace vistrel::bench
