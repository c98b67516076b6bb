/*
 * Tests TJPEGImage by sending synthetic bitmaps through it and looking at the bytes, pixels, sizes
 * and progress reports that come out. Encoded turns a bitmap into JPEG data and Decoded turns an
 * image back into a bitmap; most tests chain the two and compare with LargestDifference or by
 * size. The image can hold compressed data, a decoded picture or both, and many tests pin down
 * which of them a call uses, keeps or drops. Decodes are counted through OnProgress, one
 * psStarting for a run.
 */
#include "platform/graphics/jpeg_image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/picture.h"
#include "tests/platform/jpeg_fixture.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

using testing::EncodeRawJPEG;

// A smooth picture with a sharp-free gradient in every channel, so JPEG's loss stays small.
TBitmap Gradient(int32_t w, int32_t h) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // Red grows with x and green with y: at w = 64 the last column gets 63 * 255 / 64 =
            // 251. Blue stays near 128, from 117 to 143 in a 64 x 48 picture, so the cast to
            // uint8_t does not wrap at the sizes used here.
            b.SetPixel(x, y,
                       RGBColor(static_cast<uint8_t>(x * 255 / w),
                                static_cast<uint8_t>(y * 255 / h),
                                static_cast<uint8_t>(128 + (x - y) / 4)));
        }
    }
    return b;
}

std::vector<uint8_t> Encoded(const TBitmap& picture, int quality, bool progressive) {
    TJPEGImage jpeg;
    // Assigning a bitmap compresses nothing yet. The data is made in SaveToStream, so quality and
    // progressive mode have to be set before that call.
    jpeg.Assign(picture);
    jpeg.SetCompressionQuality(quality);
    jpeg.SetProgressiveEncoding(progressive);
    std::vector<uint8_t> data;
    jpeg.SaveToStream(data);
    return data;
}

TBitmap Decoded(const TJPEGImage& jpeg) {
    TBitmap b;
    // This copies the decoded picture and leaves it in the image, unlike TakeBitmap, so a second
    // call can do without another decode.
    b.Assign(jpeg);
    return b;
}

int LargestDifference(const TBitmap& a, const TBitmap& b) {
    int largest = 0;
    // The loops run over the size of a, and b must be at least as large. Callers for whom the size
    // matters check it separately.
    for (int32_t y = 0; y < a.Height(); ++y) {
        for (int32_t x = 0; x < a.Width(); ++x) {
            const TColor p = a.GetPixel(x, y);
            const TColor q = b.GetPixel(x, y);
            largest = std::max({largest, std::abs(GetRValue(p) - GetRValue(q)),
                                std::abs(GetGValue(p) - GetGValue(q)),
                                std::abs(GetBValue(p) - GetBValue(q))});
        }
    }
    return largest;
}

bool HasMarker(const std::vector<uint8_t>& data, uint8_t marker) {
    // A plain byte search is enough for the frame markers: inside the compressed scan an FF is
    // followed by a stuffed 00 or a restart marker, not by C0 or C2. Writing i + 1 < size() also
    // keeps empty data from wrapping below zero.
    for (size_t i = 0; i + 1 < data.size(); ++i) {
        if (data[i] == 0xFF && data[i + 1] == marker) {
            return true;
        }
    }
    return false;
}

TEST(JPEGImage, BaselineAndProgressiveRoundTripWithinATolerance) {
    const TBitmap picture = Gradient(64, 48);
    for (bool progressive : {false, true}) {
        const std::vector<uint8_t> data = Encoded(picture, 95, progressive);
        // C0 starts a baseline frame and C2 a progressive one, so this proves the mode from the
        // bytes and not from the property.
        EXPECT_TRUE(HasMarker(data, progressive ? 0xC2 : 0xC0)) << progressive;
        TJPEGImage jpeg;
        jpeg.LoadFromStream(data);
        // Nobody set the mode on this image; loading takes it from the data.
        EXPECT_EQ(jpeg.ProgressiveEncoding(), progressive);
        const TBitmap back = Decoded(jpeg);
        EXPECT_EQ(back.PixelFormat(), pf24bit);
        ASSERT_EQ(back.Width(), 64);
        ASSERT_EQ(back.Height(), 48);
        EXPECT_LE(LargestDifference(back, picture), 12) << progressive;
    }
}

TEST(JPEGImage, AProgressivePictureWhoseCoefficientsOutgrowTheWorkingMemoryStillDecodes) {
    // 3000 x 2000 at 4:2:0 keeps 18 MB of coefficients while its scans are read.
    TBitmap white;
    // The bitmap is not painted at all: a new one is white, and the last check relies on that.
    white.SetPixelFormat(pf24bit);
    white.SetSize(3000, 2000);
    TJPEGImage jpeg;
    // Luma needs 6,000,000 coefficients and the two chroma planes 1,500,000 apiece; at two bytes
    // for a coefficient that makes the 18 MB.
    jpeg.LoadFromStream(Encoded(white, 75, true));
    const TBitmap back = Decoded(jpeg);
    EXPECT_EQ(back.Width(), 3000);
    EXPECT_EQ(back.GetPixel(2999, 1999), clWhite);
}

TEST(JPEGImage, QualityIsKeptAsSetAndZeroEncodesAsOne) {
    const TBitmap picture = Gradient(32, 32);
    TJPEGImage jpeg;
    EXPECT_EQ(jpeg.CompressionQuality(), 90);
    jpeg.SetCompressionQuality(0);
    EXPECT_EQ(jpeg.CompressionQuality(), 0);
    // The property keeps the number it was given, and the limits apply when encoding: 0 gives the
    // bytes of 1, and 250 those of 100.
    EXPECT_EQ(Encoded(picture, 0, false), Encoded(picture, 1, false));
    EXPECT_EQ(Encoded(picture, 250, false), Encoded(picture, 100, false));
    EXPECT_LT(Encoded(picture, 10, false).size(), Encoded(picture, 95, false).size());
}

TEST(JPEGImage, ScalesReportAndDecodeTheScaledSizeWithoutDecodingForTheSize) {
    const std::vector<uint8_t> data = Encoded(Gradient(100, 60), 90, false);
    struct Case {
        TJPEGScale scale;
        int32_t width;
        int32_t height;
    };
    // Scaled sizes round up: an eighth of 100 x 60 is 12.5 x 7.5 and becomes 13 x 8.
    const Case cases[] = {
        {jsFullSize, 100, 60}, {jsHalf, 50, 30}, {jsQuarter, 25, 15}, {jsEighth, 13, 8}};
    for (const Case& c : cases) {
        TJPEGImage jpeg;
        int decodes = 0;
        // The comparison adds 1 for a psStarting report and 0 otherwise. The handler is set before
        // loading, so a decode hidden in LoadFromStream, SetScale or the size getters would be
        // counted too.
        jpeg.OnProgress = [&](TProgressStage stage, int) { decodes += stage == psStarting; };
        jpeg.LoadFromStream(data);
        jpeg.SetScale(c.scale);
        EXPECT_EQ(jpeg.GetWidth(), c.width);
        EXPECT_EQ(jpeg.GetHeight(), c.height);
        EXPECT_EQ(decodes, 0);
        const TBitmap back = Decoded(jpeg);
        EXPECT_EQ(back.Width(), c.width);
        EXPECT_EQ(back.Height(), c.height);
        EXPECT_EQ(decodes, 1);
    }
}

TEST(JPEGImage, DecodedRowsEndInTheWhiteOfANewBitmap) {
    // The decoder writes whole rows into a bitmap that was not cleared; the padding, which a
    // BMP file holds too, is what a new bitmap has there.
    for (const int32_t width : {5, 6, 7}) {
        TJPEGImage jpeg;
        jpeg.LoadFromStream(Encoded(Gradient(width, 3), 95, false));
        const TBitmap b = jpeg.TakeBitmap();
        ASSERT_EQ(b.Width(), width);
        for (int32_t y = 0; y < 3; ++y) {
            // Rows are filled up to a multiple of four bytes. Widths 5, 6 and 7 take 15, 18 and 21
            // bytes of pixels and so leave 1, 2 and 3 bytes of padding, which covers the possible
            // lengths.
            for (size_t i = static_cast<size_t>(width) * 3; i < b.RowBytes(); ++i) {
                EXPECT_EQ(b.ScanLine(y)[i], 0xFF) << width << " row " << y;
            }
        }
    }
}

TEST(JPEGImage, DecodesOnceUntilScaleOrSmoothingChange) {
    TJPEGImage jpeg;
    int decodes = 0;
    jpeg.OnProgress = [&](TProgressStage stage, int) { decodes += stage == psStarting; };
    jpeg.LoadFromStream(Encoded(Gradient(40, 40), 90, false));
    Decoded(jpeg);
    Decoded(jpeg);
    EXPECT_EQ(decodes, 1);
    // The setting is flipped rather than set to a fixed value, so it is a real change whatever the
    // default is.
    jpeg.SetSmoothing(!jpeg.Smoothing());
    Decoded(jpeg);
    EXPECT_EQ(decodes, 2);
    jpeg.SetScale(jsHalf);
    EXPECT_EQ(Decoded(jpeg).Width(), 20);
    EXPECT_EQ(decodes, 3);
    // Setting the scale it already has must not throw the decoded picture away.
    jpeg.SetScale(jsHalf);
    Decoded(jpeg);
    EXPECT_EQ(decodes, 3);
}

TEST(JPEGImage, TakingTheDecodedPictureLeavesTheDataToDecodeAgain) {
    TJPEGImage jpeg;
    int decodes = 0;
    jpeg.OnProgress = [&](TProgressStage stage, int) { decodes += stage == psStarting; };
    jpeg.LoadFromStream(Encoded(Gradient(40, 30), 90, false));
    jpeg.SetScale(jsHalf);
    // Taking hands over the decoded picture, so the Decoded call below has to decode the data
    // afresh; that is the second run counted.
    const TBitmap taken = jpeg.TakeBitmap();
    EXPECT_EQ(taken.Width(), 20);
    EXPECT_EQ(taken.Height(), 15);
    EXPECT_EQ(taken.PixelFormat(), pf24bit);
    EXPECT_EQ(LargestDifference(taken, Decoded(jpeg)), 0);
    EXPECT_EQ(decodes, 2);

    // Made from a bitmap, the image has nothing to decode from and keeps its picture.
    TJPEGImage made;
    made.Assign(Gradient(8, 6));
    EXPECT_EQ(LargestDifference(made.TakeBitmap(), Gradient(8, 6)), 0);
    // The picture is still there after TakeBitmap, as it could not be made again.
    EXPECT_EQ(Decoded(made).Width(), 8);
    EXPECT_TRUE(TJPEGImage().TakeBitmap().GetEmpty());
}

TEST(JPEGImage, AnAssignedBitmapIsCompressedWithTheSettingsOfTheMoment) {
    const TBitmap picture = Gradient(48, 32);
    TJPEGImage jpeg;
    jpeg.Assign(picture);
    EXPECT_FALSE(jpeg.GetEmpty());
    EXPECT_EQ(jpeg.GetWidth(), 48);
    // Without data, scale and smoothing leave the picture alone.
    jpeg.SetScale(jsEighth);
    jpeg.SetSmoothing(false);
    EXPECT_EQ(jpeg.GetWidth(), 48);
    jpeg.SetScale(jsFullSize);

    jpeg.SetCompressionQuality(20);
    // JPEGNeeded encodes when there is no data yet, here at quality 20.
    jpeg.JPEGNeeded();
    std::vector<uint8_t> low;
    jpeg.SaveToStream(low);
    jpeg.SetCompressionQuality(95);
    jpeg.JPEGNeeded(); // data exists: nothing changes
    std::vector<uint8_t> still;
    jpeg.SaveToStream(still);
    EXPECT_EQ(still, low);
    // Compress encodes anew even though data exists. Equality with a fresh encoding at 95 shows
    // that it starts from the assigned bitmap and not from the lossy data of quality 20.
    jpeg.Compress();
    std::vector<uint8_t> high;
    jpeg.SaveToStream(high);
    EXPECT_GT(high.size(), low.size());
    EXPECT_EQ(high, Encoded(picture, 95, false));
}

TEST(JPEGImage, CompressingAPictureDecodedAtASmallerScaleKeepsTheFullSize) {
    TJPEGImage jpeg;
    jpeg.LoadFromStream(Encoded(Gradient(64, 32), 90, false));
    jpeg.SetScale(jsQuarter);
    EXPECT_EQ(Decoded(jpeg).Width(), 16);
    // The decoded picture at hand is 16 x 8. Compressing that one would shrink the image for good,
    // so the full size has to be decoded first.
    jpeg.Compress();
    std::vector<uint8_t> data;
    jpeg.SaveToStream(data);
    TJPEGImage again;
    again.LoadFromStream(data);
    EXPECT_EQ(again.GetWidth(), 64);
    EXPECT_EQ(again.GetHeight(), 32);
}

TEST(JPEGImage, CopiesShareTheDataAndKeepTheSettings) {
    TJPEGImage jpeg;
    jpeg.LoadFromStream(Encoded(Gradient(20, 10), 90, false));
    jpeg.SetCompressionQuality(40);
    jpeg.SetScale(jsHalf);
    jpeg.OnProgress = [](TProgressStage, int) {};
    TJPEGImage copy;
    copy.Assign(jpeg);
    EXPECT_FALSE(copy.OnProgress); // the handler belongs to the original's owner
    EXPECT_FALSE(jpeg.Clone()->OnProgress);
    EXPECT_EQ(copy.CompressionQuality(), 40);
    EXPECT_EQ(copy.GetWidth(), 10);
    std::vector<uint8_t> a, b;
    jpeg.SaveToStream(a);
    // The data goes through two copies, Assign and Clone, and must still be the same bytes, not a
    // second encoding.
    copy.Clone()->SaveToStream(b);
    EXPECT_EQ(a, b);
    TJPEGImage other;
    EXPECT_THROW(other.Assign(TIcon()), EConvertError);
}

TEST(JPEGImage, DamagedOrTruncatedDataIsAnInvalidGraphic) {
    const TBitmap picture = Gradient(64, 128);
    const std::vector<uint8_t> data = Encoded(picture, 90, false);
    TJPEGImage jpeg;
    // A readable 8 x 8 picture is loaded first; after each failed load its width must still be
    // there, so a failure may not replace the old contents.
    jpeg.LoadFromStream(Encoded(Gradient(8, 8), 90, false));

    std::vector<uint8_t> badFrame = data;
    for (size_t i = 0; i + 8 < badFrame.size(); ++i) {
        if (badFrame[i] == 0xFF && badFrame[i + 1] == 0xC0) {
            // After the two marker bytes come two of length and one of precision, which puts the
            // height at offsets 5 and 6. The loop bound leaves room for the width at 7 and 8 as
            // well.
            badFrame[i + 5] = badFrame[i + 6] = 0; // height 0
            break;
        }
    }
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"no JPEG", {'B', 'M', 1, 2, 3, 4}},
        {"cut in the header", {data.begin(), data.begin() + 100}},
        {"frame of height 0", badFrame},
    };
    for (const auto& [name, bytes] : cases) {
        try {
            jpeg.LoadFromStream(bytes);
            ADD_FAILURE() << name << " was read";
        } catch (const EInvalidGraphic& e) {
            // rfind with position 0 can match at the start alone, so this tests for the prefix.
            EXPECT_EQ(e.Message.rfind("JPEG-Fehler #", 0), 0u) << name << ": " << e.Message;
        }
        EXPECT_EQ(jpeg.GetWidth(), 8) << name;
    }

    // Data that ends halfway through the scan is not a readable picture either; the header
    // reads, the decoding fails.
    size_t scan = 0;
    // The search has no end check and depends on the data containing a start of scan, which the
    // encoder's output does.
    while (!(data[scan] == 0xFF && data[scan + 1] == 0xDA)) {
        ++scan;
    }
    // The cut keeps the headers and half of what follows the scan marker, so the size is known
    // while much of the picture is gone.
    const std::vector<uint8_t> cut(data.begin(), data.begin() + scan + (data.size() - scan) / 2);
    jpeg.LoadFromStream(cut);
    EXPECT_EQ(jpeg.GetHeight(), 128);
    EXPECT_THROW(Decoded(jpeg), EInvalidGraphic);
}

TEST(JPEGImage, DamagedBytesAnywhereNeverCrash) {
    const std::vector<uint8_t> data = Encoded(Gradient(32, 32), 90, true);
    for (size_t at = 0; at < data.size(); at += 7) {
        std::vector<uint8_t> damaged = data;
        // The XOR with a value other than zero always changes the byte. Progressive data has
        // several scans, so the steps of 7 also reach headers between them.
        damaged[at] ^= 0x5A;
        TJPEGImage jpeg;
        try {
            jpeg.LoadFromStream(damaged);
            // Damage may go unnoticed, so success is fine too. An exception of another type is not
            // caught and fails the test.
            Decoded(jpeg);
        } catch (const EInvalidGraphic&) {
        }
    }
}

TEST(JPEGImage, ProgressIsReportedWhileEncodingAndDecoding) {
    struct Report {
        TProgressStage stage;
        int percent;
    };
    for (bool progressive : {false, true}) {
        std::vector<Report> reports;
        TJPEGImage jpeg;
        jpeg.OnProgress = [&](TProgressStage stage, int percent) {
            reports.push_back({stage, percent});
        };
        jpeg.Assign(Gradient(64, 64));
        jpeg.SetProgressiveEncoding(progressive);
        jpeg.Compress();
        std::vector<uint8_t> data;
        jpeg.SaveToStream(data);
        // Loading drops the picture that was assigned, so the Decoded call below must really
        // decode and report the second run.
        jpeg.LoadFromStream(data);
        Decoded(jpeg);
        // Two runs: encoding, decoding.
        int starts = 0, runs = 0, ends = 0, last = -1;
        for (const Report& r : reports) {
            if (r.stage == psStarting) {
                ++starts;
                // Percentages may not fall within a run, but a new run begins low again after the
                // 100 of the one before; -1 lets it start at 0.
                last = -1;
            }
            runs += r.stage == psRunning;
            ends += r.stage == psEnding;
            EXPECT_GE(r.percent, last);
            last = r.percent;
        }
        EXPECT_EQ(starts, 2) << progressive;
        EXPECT_EQ(ends, 2) << progressive;
        EXPECT_GT(runs, 2) << progressive;
        EXPECT_EQ(reports.front().stage, psStarting);
        EXPECT_EQ(reports.back().stage, psEnding);
        EXPECT_EQ(reports.back().percent, 100);
    }
}

TEST(JPEGImage, AnExceptionOfTheProgressEventPassesAndTheImageStaysUsable) {
    TJPEGImage jpeg;
    jpeg.LoadFromStream(Encoded(Gradient(64, 64), 90, true));
    // Waiting for more than 10 percent makes the handler throw in the middle of decoding, when the
    // decoder holds its working state.
    jpeg.OnProgress = [](TProgressStage stage, int percent) {
        if (stage == psRunning && percent > 10) {
            throw std::runtime_error("abgebrochen");
        }
    };
    EXPECT_THROW(Decoded(jpeg), std::runtime_error);
    jpeg.OnProgress = nullptr;
    // The aborted run must not leave a half-filled picture behind as the decoded one; without the
    // handler the same data decodes in full.
    EXPECT_EQ(Decoded(jpeg).Width(), 64);
}

TEST(JPEGImage, GreyAndCmykPicturesGiveTheirColours) {
    struct Case {
        std::string name;
        std::vector<uint8_t> data;
        TColor expected;
    };
    // libjpeg writes an Adobe marker with CMYK, so the inks are stored inverted, as
    // Photoshop does: red is C=0, M=Y=255, K=0, stored as 255, 0, 0, 255.
    const Case cases[] = {
        {"grey", EncodeRawJPEG(JCS_GRAYSCALE, 1, 16, 16, {100}), RGBColor(100, 100, 100)},
        {"CMYK red", EncodeRawJPEG(JCS_CMYK, 4, 16, 16, {255, 0, 0, 255}), RGBColor(255, 0, 0)},
        {"CMYK dark blue", EncodeRawJPEG(JCS_CMYK, 4, 16, 16, {0, 0, 255, 128}),
         RGBColor(0, 0, 128)},
    };
    for (const Case& c : cases) {
        TJPEGImage jpeg;
        jpeg.LoadFromStream(c.data);
        // The pictures have a single colour, so one pixel stands for them all. For the dark blue,
        // the stored inks scaled by the stored black give red and green 0 * 128 / 255 = 0 and blue
        // 255 * 128 / 255 = 128. The tolerance of 3 allows for JPEG's loss and rounding.
        const TColor got = Decoded(jpeg).GetPixel(5, 5);
        EXPECT_NEAR(GetRValue(got), GetRValue(c.expected), 3) << c.name;
        EXPECT_NEAR(GetGValue(got), GetGValue(c.expected), 3) << c.name;
        EXPECT_NEAR(GetBValue(got), GetBValue(c.expected), 3) << c.name;
    }
}

TEST(JPEGImage, RegisteredForJpgAndJpegAndSavesToAFile) {
    for (const char* ext : {"jpg", "JPEG"}) {
        // Extensions are looked up without a dot and without regard to letter case.
        ASSERT_NE(PictureFormats().Find(ext), nullptr);
        EXPECT_EQ(PictureFormats().Find(ext)->Description, "JPEG-Grafikdatei");
    }
    vistrel::testing::TempDir dir;
    TJPEGImage jpeg;
    jpeg.Assign(Gradient(30, 20));
    jpeg.SaveToFile(dir.file("a.jpeg"));
    TPicture picture;
    picture.LoadFromFile(dir.file("a.jpeg"));
    // TPicture is not told which class to use; it has to choose TJPEGImage itself when loading the
    // file.
    ASSERT_NE(picture.As<TJPEGImage>(), nullptr);
    EXPECT_EQ(picture.Width(), 30);
    EXPECT_EQ(picture.Height(), 20);
}

TEST(JPEGImage, AnEmptyImageHasNothingToSaveOrDraw) {
    TJPEGImage jpeg;
    EXPECT_TRUE(jpeg.GetEmpty());
    EXPECT_EQ(jpeg.GetWidth(), 0);
    std::vector<uint8_t> data;
    EXPECT_THROW(jpeg.SaveToStream(data), EInvalidGraphic);
    // The refusal comes before output is written, so the caller's buffer stays empty.
    EXPECT_TRUE(data.empty());
    // Unlike saving, converting an empty image is no error and gives an empty bitmap.
    EXPECT_TRUE(Decoded(jpeg).GetEmpty());
    EXPECT_THROW(jpeg.SetWidth(5), EInvalidGraphic);
}

} // namespace
} // namespace vistrel
