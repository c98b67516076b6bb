#pragma once
// Pictures and a recording sink for the gallery tests.

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/jpeg_image.h"
#include "tests/support/solid_bitmap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace vistrel::testing {

// A picture with a gradient, so that scaling shows; with noise it compresses badly.
inline TBitmap GradientBitmap(int32_t width, int32_t height, bool noisy = false) {
    TBitmap b = SolidBitmap(width, height, clWhite);
    uint32_t seed = 1;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const uint8_t noise = noisy ? static_cast<uint8_t>(seed >> 24) : 128;
            b.SetPixel(x, y,
                       RGBColor(static_cast<uint8_t>(x * 255 / width),
                                static_cast<uint8_t>(y * 255 / height), noise));
        }
    }
    return b;
}

inline std::string WriteJPEGPicture(const std::string& name, int32_t width, int32_t height,
                                    bool noisy = false) {
    TJPEGImage jpeg;
    jpeg.Assign(GradientBitmap(width, height, noisy));
    jpeg.SaveToFile(name);
    return name;
}

inline std::string WriteBMPPicture(const std::string& name, int32_t width, int32_t height,
                                   TColor colour) {
    SolidBitmap(width, height, colour).SaveToFile(name);
    return name;
}

// JPEG keeps a plain colour within a few steps.
inline void ExpectNear(TColor actual, TColor expected, int tolerance = 6) {
    EXPECT_LE(std::abs(GetRValue(actual) - GetRValue(expected)), tolerance);
    EXPECT_LE(std::abs(GetGValue(actual) - GetGValue(expected)), tolerance);
    EXPECT_LE(std::abs(GetBValue(actual) - GetBValue(expected)), tolerance);
}

} // namespace vistrel::testing
