#pragma once
// Pictures and a recording sink for the gallery tests.

#include "editor/html/gallery_progress.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/jpeg_image.h"
#include "tests/support/solid_bitmap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace vistrel::testing {

// A picture with a gradient, so that scaling shows.
inline TBitmap GradientBitmap(int32_t width, int32_t height) {
    TBitmap b = SolidBitmap(width, height, clWhite);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            b.SetPixel(x, y, RGBColor(static_cast<uint8_t>(x * 255 / width),
                                      static_cast<uint8_t>(y * 255 / height), 128));
        }
    }
    return b;
}

inline std::string WriteJPEGPicture(const std::string& name, int32_t width, int32_t height) {
    TJPEGImage jpeg;
    jpeg.Assign(GradientBitmap(width, height));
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

class RecordingSink : public GallerySink {
public:
    void ShowFileName(const std::string& FileName) override { fileNames.push_back(FileName); }
    void ShowWholeProgress(int32_t Position, int32_t Maximum,
                           const std::string& Percent) override {
        wholePositions.push_back(Position);
        wholeMaximum = Maximum;
        percents.push_back(Percent);
    }
    void ShowFileProgress(uint64_t Position, uint64_t Maximum) override {
        filePositions.push_back(Position);
        fileMaximum = Maximum;
    }
    void ProcessMessages() override {
        ++breaths;
        if (onBreath) {
            onBreath(breaths);
        }
    }

    std::vector<std::string> fileNames;
    std::vector<int32_t> wholePositions;
    int32_t wholeMaximum = -1;
    std::vector<std::string> percents;
    std::vector<uint64_t> filePositions;
    uint64_t fileMaximum = 0;
    int breaths = 0;
    std::function<void(int)> onBreath;
};

} // namespace vistrel::testing
