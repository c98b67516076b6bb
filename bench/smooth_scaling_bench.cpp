/*
 * Times the smooth StretchDraw against QImage's smooth scaling on the same generated picture, once
 * shrinking and once enlarging. Each round runs both scalers back to back between three clock
 * readings, and the medians of the counted rounds go to the report. A static object registers the
 * section under its name, so the benchmark can also run without a direct call.
 */
#include "bench/bench.h"
#include "bench/bench_pictures.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/pictures/scaling/smooth_bitmap.h"
#include "platform/graphics/canvas.h"

namespace vistrel {

namespace {

using Clock = std::chrono::steady_clock;

// The same picture in Qt's own 32-bit format, so that Qt scales without converting first.
QImage ToQtPicture(const TBitmap& b) {
    QImage image(b.Width(), b.Height(), QImage::Format_RGB32);
    for (int32_t y = 0; y < b.Height(); ++y) {
        const uint8_t* s = b.ScanLine(y);
        auto* d = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The source must have three bytes per pixel, stored blue, green, red, so the red of pixel
        // x is at 3 * x + 2. Both sides are addressed row by row because rows may be padded.
        for (int32_t x = 0; x < b.Width(); ++x) {
            d[x] = qRgb(s[3 * x + 2], s[3 * x + 1], s[3 * x]);
        }
    }
    return image;
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

void RunSmoothScalingBench() {
    const struct {
        const char* name;
        int32_t sw, sh, w, h;
        int runs;
    } cases[] = {
        {"smooth scaling 6000x4000 -> 1920x1080", 6000, 4000, 1920, 1080, 9},
        {"smooth scaling 800x600 -> 1920x1080", 800, 600, 1920, 1080, 21},
    };
    for (const auto& c : cases) {
        TSmoothBitmap picture;
        picture.Assign(bench::PhotoLikePicture(c.sw, c.sh));
        const QImage qtPicture = ToQtPicture(picture);
        TBitmap screen;
        screen.SetPixelFormat(pf24bit);
        screen.SetSize(c.w, c.h);
        // Collects bytes of both results and is tested after the loop, so the compiler can't drop
        // the scaling as unused work.
        uint64_t keep = 0;
        std::vector<double> ours;
        std::vector<double> qt;
        // The first round warms caches and thread start-up and is not counted.
        for (int run = 0; run <= c.runs; ++run) {
            const Clock::time_point t0 = Clock::now();
            screen.Canvas().StretchDraw(Rect(0, 0, c.w, c.h), picture);
            const Clock::time_point t1 = Clock::now();
            const QImage scaled =
                qtPicture.scaled(c.w, c.h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const Clock::time_point t2 = Clock::now();
            // Index c.w is a byte offset, about a third of the way along a row of 3 * c.w bytes.
            // The read comes after t2, so neither time includes it.
            keep += screen.ScanLine(c.h / 2)[c.w] + scaled.constBits()[scaled.sizeInBytes() / 2];
            if (run > 0) {
                ours.push_back(Milliseconds(t1 - t0));
                qt.push_back(Milliseconds(t2 - t1));
            }
        }
        const double oursMs = bench::Median(ours);
        const double qtMs = bench::Median(qt);
        bench::ReportComparison(c.name, oursMs, "Qt", qtMs);
        if (keep == 1) {
            std::printf("\n");
        }
    }
}

namespace {
// Constructed during static initialisation, before main runs, so the section is known without a
// call from here.
const bench::RegisterSection registered("smooth", RunSmoothScalingBench);
} // namespace

} // namespace vistrel
