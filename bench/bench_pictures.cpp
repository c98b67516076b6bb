/*
 * Builds synthetic pictures in memory and writes bytes to disk for the benchmarks. Both generators
 * fill a 24-bit bitmap row by row in B, G, R order, drawing on one noise state with a fixed seed,
 * so the arguments alone decide the pixels. The JPEG writer chains the photograph generator, the
 * encoder and the file writer, and turns a failed write into size 0.
 */
#include "bench/bench_pictures.h"

#include <cstdio>

#include "platform/graphics/jpeg_codec.h"

namespace vistrel::bench {

namespace {

// xorshift32: the same noise on every run.
uint32_t NextNoise(uint32_t& state) {
    // The state must not be 0: shifts and XOR would then yield 0 for good.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

} // namespace

TBitmap PhotoLikePicture(int32_t w, int32_t h, int noiseBits) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    const uint32_t mask = (1u << noiseBits) - 1;
    uint32_t state = 2463534242u;
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* row = b.ScanLine(y);
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t noise = NextNoise(state);
            // Cells of 97 x 61 pixels; x = 679, y = 0 gives 7 + 0, a multiple of 7, hence a bright
            // cell.
            const bool edge = ((x / 97) + (y / 61)) % 7 == 0;
            row[3 * x] = static_cast<uint8_t>(x * 255 / w + (noise & mask));
            row[3 * x + 1] = static_cast<uint8_t>(y * 255 / h + ((noise >> 4) & mask));
            row[3 * x + 2] = static_cast<uint8_t>(edge ? 255 - (noise >> 8 & 31) : (x + y) / 16);
        }
    }
    return b;
}

TBitmap DrawingLikePicture(int32_t w, int32_t h) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    const uint8_t colors[][3] = {{255, 255, 255}, {30, 60, 200}, {0, 0, 0},
                                 {40, 180, 40},   {250, 220, 0}, {128, 128, 128}};
    uint32_t state = 88172645u;
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* row = b.ScanLine(y);
        int32_t x = 0;
        while (x < w) {
            const uint32_t r = NextNoise(state);
            const int32_t run = 1 + static_cast<int32_t>(r % 40);
            const uint8_t* c = colors[(r >> 8) % 6];
            for (int32_t i = 0; i < run && x < w; ++i, ++x) {
                row[3 * x] = c[0];
                row[3 * x + 1] = c[1];
                row[3 * x + 2] = c[2];
            }
        }
    }
    return b;
}

size_t WritePhotoLikeJPEG(const std::string& fileName, int32_t w, int32_t h, int quality) {
    // The 5 must match MeasurePicture in first_picture_bench.cpp, which builds the same picture
    // again to know which colours to expect on the screen.
    const std::vector<uint8_t> jpeg = EncodeJPEG(PhotoLikePicture(w, h, 5), quality, false, {});
    return WriteBenchFile(fileName, jpeg) ? jpeg.size() : 0;
}

bool WriteBenchFile(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(fileName.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write; it also flushes, so
    // a full disk may show only here.
    return std::fclose(f) == 0 && written;
}

} // namespace vistrel::bench
