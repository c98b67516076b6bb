/*
 * Checks the JPEG compression dialog, its controller and the packed setting without opening a
 * window. TJPEGCompressionDlg passes a controller to a runner, and ScriptedRunner plays the user
 * by operating that controller. Other tests drive TJPEGCompressPrefsController directly: SetJPEG,
 * then slider, check box and button events, then FormClose. DataSize tells whether a picture was
 * compressed again, since the setting can change while the compressed data stays.
 */
#include "editor/html/jpeg_compression.h"

#include "editor/html/jpeg_compress_prefs.h"
#include "engine/routines/color_routines.h"
#include "engine/routines/text_routines.h"
#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/jpeg_image.h"
#include "tests/support/recording_messages.h"
#include "tests/support/solid_bitmap.h"

#include <gtest/gtest.h>

#include <functional>

namespace vistrel {
namespace {

// Returning true stands for OK, false for cancel; the default act accepts without a change. The
// count lets a test tell that Execute failed before the form would have been shown.
class ScriptedRunner final : public JPEGCompressPrefsRunner {
public:
    bool ShowModal(TJPEGCompressPrefsController& Form) override {
        ++runs;
        return act(Form);
    }
    std::function<bool(TJPEGCompressPrefsController&)> act = [](auto&) { return true; };
    int runs = 0;
};

// A caller's picture: a JPEG made from a small bitmap, with its own setting.
std::unique_ptr<TJPEGImage> CallersPicture(int quality, bool progressive) {
    auto jpeg = std::make_unique<TJPEGImage>();
    jpeg->Assign(testing::SolidBitmap(40, 30, RGBColor(200, 100, 50)));
    jpeg->SetCompressionQuality(quality);
    jpeg->SetProgressiveEncoding(progressive);
    return jpeg;
}

size_t DataSize(const TJPEGImage& jpeg) {
    std::vector<uint8_t> data;
    jpeg.SaveToStream(data);
    return data.size();
}

TEST(JPEGCompressionDlg, StartsAtQuality70AndTheWordSplitsIntoItsTwoBytes) {
    ScriptedRunner runner;
    TJPEGCompressionDlg dialog(runner);
    // Quality is the high byte and the progressive flag the low one: 70 * 256 + 0 = 17920, and
    // 10241 below is 40 * 256 + 1.
    EXPECT_EQ(dialog.Compression(), 17920);
    EXPECT_TRUE(dialog.AutoSetCompression);
    EXPECT_TRUE(dialog.Preview);
    TJPEGImage jpeg;
    SetJPEGCompression(jpeg, 10241);
    EXPECT_EQ(jpeg.CompressionQuality(), 40);
    EXPECT_TRUE(jpeg.ProgressiveEncoding());
    dialog.SetJPEG(&jpeg); // takes the picture's setting
    EXPECT_EQ(dialog.Compression(), 10241);
}

TEST(JPEGCompressionDlg, OkTakesTheChosenSettingAndCancelKeepsTheOld) {
    struct Case {
        const char* what;
        bool autoSet;
        int32_t slider; // -1: left as it opened
        bool ok;
        bool result;
        TCompressionWord word;
        int pictureQuality;
    };
    // Quality is 100 minus the slider position, so 10 gives 90; position 100 would give 0 and is
    // raised to 1. AutoSetCompression decides whether OK passes the choice on to the picture. The
    // dialog's own word changes either way, so the "not automatic" OK case ends with the new word
    // but picture quality 40.
    const Case cases[] = {
        {"OK unchanged", true, -1, true, true, 10241, 40},
        {"slider 10, cancel", true, 10, false, false, 10241, 40},
        {"slider 10, OK", true, 10, true, true, CompressionWord(90, true), 90},
        {"slider 10, OK, not automatic", false, 10, true, true, CompressionWord(90, true), 40},
        {"slider 100, OK", true, 100, true, true, CompressionWord(1, true), 1},
        {"slider 100, cancel, not automatic", false, 100, false, false, 10241, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRunner runner;
        TJPEGCompressionDlg dialog(runner);
        dialog.AutoSetCompression = c.autoSet;
        auto picture = CallersPicture(55, false);
        dialog.SetJPEG(picture.get());
        // Comes after SetJPEG, which takes over the picture's own 55 and would replace this word.
        // The picture gets this setting even without AutoSetCompression or OK: no case ends at 55.
        dialog.SetCompression(10241);
        runner.act = [&](TJPEGCompressPrefsController& form) {
            EXPECT_EQ(form.TrackBarPosition(), 60);
            EXPECT_EQ(form.PercentText(), "60%");
            EXPECT_TRUE(form.ProgressiveChecked());
            if (c.slider >= 0) {
                form.TrackBarChange(c.slider);
                EXPECT_EQ(form.WorkJPEG().CompressionQuality(), std::max(1, 100 - c.slider));
            }
            return c.ok;
        };
        EXPECT_EQ(dialog.Execute(), c.result);
        EXPECT_EQ(dialog.Compression(), c.word);
        EXPECT_EQ(picture->CompressionQuality(), c.pictureQuality);
        EXPECT_TRUE(picture->ProgressiveEncoding());
    }
}

TEST(JPEGCompressPrefs, ThePreviewComesWhenAskedForAndMeasuresTheCompressedData) {
    auto picture = CallersPicture(70, false);
    TJPEGCompressPrefsController form;
    form.SetJPEG(*picture);
    EXPECT_EQ(form.OrgPicture().Width(), 93);
    EXPECT_EQ(form.OrgPicture().Height(), 109);
    EXPECT_EQ(form.PercentText(), "30%");
    EXPECT_TRUE(form.PreviewBtnEnabled());

    // Automatic preview off: nothing until the button.
    form.TrackBarChange(50);
    form.ProgressiveCheckClick(true);
    EXPECT_EQ(form.JPEGPicture(), nullptr);
    EXPECT_EQ(form.KBText(), "");
    form.PreviewBtnClick();
    ASSERT_NE(form.JPEGPicture(), nullptr);
    std::vector<uint8_t> bmp;
    form.OrgPicture().SaveToStream(bmp);
    // 54 bytes of header plus 109 rows of 280 bytes: 93 pixels of 3 bytes make 279, padded to a
    // multiple of four.
    EXPECT_EQ(bmp.size(), 30574u);
    // Evaluated anew at each call, because J changes when the picture is compressed again. It is
    // the share saved against the bitmap: J = 15287 is half of 30574 and gives 50 percent.
    const auto expectedText = [&] {
        const double J = static_cast<double>(DataSize(form.WorkJPEG()));
        return GermanDecimal((30574.0 - J) / 30574.0 * 100.0, 2) + " % kleiner";
    };
    EXPECT_EQ(form.KBText(), expectedText());
    EXPECT_EQ(form.WorkJPEG().CompressionQuality(), 50);
    const size_t atPosition50 = DataSize(form.WorkJPEG());
    form.TrackBarChange(90);
    EXPECT_EQ(DataSize(form.WorkJPEG()), atPosition50) << "recomputed without being asked";

    // Automatic preview on: every change recomputes, and the button is off.
    form.PreviewCheckClick(true);
    EXPECT_FALSE(form.PreviewBtnEnabled());
    // Switching the preview on compresses at once with the pending position 90, quality 10, so the
    // data shrinks. Position 10 below means quality 90 and more data.
    EXPECT_LT(DataSize(form.WorkJPEG()), atPosition50);
    EXPECT_EQ(form.KBText(), expectedText());
    form.TrackBarChange(10);
    EXPECT_GT(DataSize(form.WorkJPEG()), atPosition50);
    EXPECT_EQ(form.KBText(), expectedText());

    // Without the preview panel nothing is computed.
    form.SetShowPreview(false);
    const size_t shown = DataSize(form.WorkJPEG());
    form.TrackBarChange(60);
    EXPECT_EQ(DataSize(form.WorkJPEG()), shown);

    // OK hands the setting to the caller's picture.
    form.FormClose(true);
    // Position 60 was chosen while the preview was hidden; it counts although nothing was
    // compressed for it.
    EXPECT_EQ(picture->CompressionQuality(), 40);
    EXPECT_TRUE(picture->ProgressiveEncoding());
}

TEST(JPEGCompressPrefs, AFailedPreviewInAnEventShowsTheErrorAndLeavesThePreviewEmpty) {
    testing::RecordingMessages messages;
    auto picture = CallersPicture(70, false);
    TJPEGCompressPrefsController form;
    form.SetJPEG(*picture);
    form.PreviewCheckClick(true);
    ASSERT_NE(form.JPEGPicture(), nullptr);
    // Installed after a preview has succeeded, so the failure has to clear an existing one. Slider
    // and check box each start a compression, hence two messages; the percentage follows the
    // slider all the same.
    form.WorkJPEG().OnProgress = [](TProgressStage, int) { throw EInvalidGraphic("Kaputt"); };
    form.TrackBarChange(70);
    form.ProgressiveCheckClick(true);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Kaputt");
    EXPECT_EQ(messages.shown[0].type, TMsgDlgType::mtError);
    EXPECT_EQ(form.JPEGPicture(), nullptr);
    EXPECT_EQ(form.KBText(), "");
    EXPECT_EQ(form.PercentText(), "70%");
}

TEST(JPEGCompressionDlg, ADamagedPictureRaisesOutOfExecute) {
    // A progressive file whose first scan asks for what a DC scan cannot have: its header
    // reads, its picture does not decode.
    TJPEGImage source;
    source.Assign(testing::SolidBitmap(16, 16, clBlue));
    source.SetProgressiveEncoding(true);
    std::vector<uint8_t> data;
    source.SaveToStream(data);
    size_t sos = 0;
    // Looks for the marker FF DA that starts a scan. Two length bytes follow, then the component
    // count, two bytes per component, Ss and Se. With three components Se is at offset 12 from the
    // marker.
    while (sos + 1 < data.size() && !(data[sos] == 0xFF && data[sos + 1] == 0xDA)) {
        ++sos;
    }
    ASSERT_LT(sos + 1, data.size());
    const size_t components = data[sos + 4];
    data[sos + 5 + 2 * components + 1] = 63; // Se of a DC scan
    auto damaged = std::make_unique<TJPEGImage>();
    damaged->LoadFromStream(data);

    ScriptedRunner runner;
    TJPEGCompressionDlg dialog(runner);
    dialog.SetJPEG(damaged.get());
    // The error reaches the caller here, while one raised in a slider or check box event is shown
    // as a message.
    EXPECT_THROW(dialog.Execute(), EInvalidGraphic);
    EXPECT_EQ(runner.runs, 0);
}

TEST(JPEGCompressionDlg, TheTestPictureIsDrawnOnceAndKeptForTheNextRun) {
    ScriptedRunner runner;
    TJPEGCompressionDlg dialog(runner);
    TColor first = clNone;
    runner.act = [&](TJPEGCompressPrefsController& form) {
        first = form.OrgPicture().GetPixel(3, 1);
        return false;
    };
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(first, HSVToColor(THSVColor{95, 255, 255})); // the fan's first triangle
    TJPEGImage* const testPicture = dialog.JPEG();
    ASSERT_NE(testPicture, nullptr);

    // Painting the kept picture red tells reuse from redrawing, which would bring the hue at (3,
    // 1) back.
    testPicture->Assign(testing::SolidBitmap(93, 109, clRed));
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.JPEG(), testPicture);
    EXPECT_EQ(first, clRed);
    EXPECT_EQ(runner.runs, 2);
}

TEST(JPEGCompressPrefs, TheTestPictureIsAHueFanWithTheWordInItsCentre) {
    TJPEGImage jpeg;
    TJPEGCompressPrefsController::DrawTestPicture(jpeg);
    const TBitmap picture = jpeg.TakeBitmap();
    ASSERT_EQ(picture.Width(), 93);
    ASSERT_EQ(picture.Height(), 109);
    EXPECT_EQ(picture.GetPixel(3, 1), HSVToColor(THSVColor{95, 255, 255}));
    int white = 0;
    int black = 0;
    for (int y = 40; y < 70; ++y) {
        for (int x = 5; x < 88; ++x) {
            // Counts within an area of 83 by 30 pixels. A fully saturated hue at full brightness
            // is neither black nor white, so these pixels have to come from the word.
            white += picture.GetPixel(x, y) == clWhite;
            black += picture.GetPixel(x, y) == clBlack;
        }
    }
    EXPECT_GT(white, 30);
    EXPECT_GT(black, 30);

    TBitmap bitmap = testing::SolidBitmap(10, 10, clWhite);
    bitmap.Canvas().Font.Name = "Arial";
    // No text fits into 0, yet the size stops at 1; with 10000 it stops at the 40 passed last. The
    // size found is also left in the canvas font.
    EXPECT_EQ(FitFontSize(bitmap.Canvas(), "Testbild", 0, 40), 1);
    EXPECT_EQ(bitmap.Canvas().Font.Size(), 1);
    EXPECT_EQ(FitFontSize(bitmap.Canvas(), "Testbild", 10000, 40), 40);
}

} // namespace
} // namespace vistrel
