// The JPEG compression dialog's real window, offscreen: keys, boxes, the preview and its
// compressed data as another JPEG reader sees it.
#include "editor/html/views/jpeg_compress_prefs_form.h"

#include "editor/html/jpeg_compress_prefs.h"
#include "engine/views/image_control.h"
#include "platform/graphics/jpeg_image.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace vistrel {
namespace {

using namespace std::chrono_literals;

// Runs act inside the modal window once it shows; Execute then returns.
bool ExecuteWith(TJPEGCompressionDlg& dialog, std::function<void(TJPEGCompressPrefsForm&)> act) {
    // Queued before Execute, which blocks until the window closes; the callback therefore runs in
    // the modal window's own event loop. The lambda keeps its own copy of act.
    QTimer::singleShot(0, [act] {
        auto* form = dynamic_cast<TJPEGCompressPrefsForm*>(QApplication::activeModalWidget());
        if (form == nullptr) {
            ADD_FAILURE() << "the window did not open";
            // Without the expected window there is nothing to reject, so whatever is open gets
            // closed; otherwise Execute might never return.
            QApplication::closeAllWindows();
            return;
        }
        if (QTest::qWaitForWindowExposed(form)) {
            act(*form);
        }
        // act may have closed the window already by a button or a key, and that result must stand.
        // A window still open is rejected, which makes Execute return false.
        if (form->isVisible()) {
            form->reject();
        }
    });
    return dialog.Execute();
}

// The compressed bytes behind the preview, in a string so that they can be compared directly and
// written to a file.
std::string PreviewData(TJPEGCompressPrefsForm& form) {
    std::vector<uint8_t> data;
    form.Controller().WorkJPEG().SaveToStream(data);
    return std::string(data.begin(), data.end());
}

// Size, progressive flag and whether the luminance table is libjpeg's standard table scaled
// for the quality, as Pillow reads the file.
constexpr const char* kPillowCheck = R"(
import sys
from PIL import Image
quality = int(sys.argv[2])
base = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
        14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
        18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
        49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
scale = 5000 // quality if quality < 50 else 200 - 2 * quality
expected = [min(max((q * scale + 50) // 100, 1), 255) for q in base]
image = Image.open(sys.argv[1])
print(image.size[0], image.size[1], int(bool(image.info.get('progressive'))),
      int(list(image.quantization[0]) == expected))
)";

TEST(JPEGCompressPrefsForm, FitsItsTextsWithAndWithoutThePreview) {
    testing::WithDesktopFonts([] {
        for (const bool preview : {true, false}) {
            // A fresh runner and dialog for each round, since Preview has to be set before the
            // window is built.
            QtJPEGCompressPrefsRunner runner;
            TJPEGCompressionDlg dialog(runner);
            dialog.Preview = preview;
            ExecuteWith(dialog, [&](TJPEGCompressPrefsForm& form) {
                EXPECT_TRUE(testing::WindowFits(form)) << "preview " << preview;
            });
        }
    });
}

TEST(JPEGCompressPrefsForm, KeysBoxesAndThePreviewOfTheRealWindow) {
    QtJPEGCompressPrefsRunner runner;
    TJPEGCompressionDlg dialog(runner);
    // 10241 is 0x2801. The high byte, 40, is the quality and shows on the slider as 100 - 40 = 60;
    // the low byte, 1, is the checked progressive box.
    dialog.SetCompression(10241);
    testing::TempDir dir;
    std::string pillow;
    const bool ok = ExecuteWith(dialog, [&](TJPEGCompressPrefsForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("JPEG-Kompression"));
        EXPECT_EQ(form.TrackBar->value(), 60);
        EXPECT_EQ(form.PercentLabel->text(), QStringLiteral("60%"));
        EXPECT_TRUE(form.ProgressiveCheck->isChecked());
        EXPECT_FALSE(form.PreviewCheck->isChecked());
        EXPECT_TRUE(form.PreviewBtn->isEnabled());
        EXPECT_EQ(form.OrgImage->size(), QSize(93, 109));
        EXPECT_EQ(form.JPEGImage->size(), QSize(93, 109));
        EXPECT_EQ(form.KBLabel->text(), QString());
        // A picture of the still empty preview. The later comparisons need it, because an
        // unchanged preview can only be recognised against what was drawn before.
        const QImage emptyAfter = form.JPEGImage->grab().toImage();

        // Automatic preview off: keys move the slider, only the button computes.
        form.TrackBar->setFocus();
        QTest::keyClick(form.TrackBar, Qt::Key_Right);
        EXPECT_EQ(form.PercentLabel->text(), QStringLiteral("61%"));
        EXPECT_EQ(form.KBLabel->text(), QString());
        EXPECT_EQ(form.JPEGImage->grab().toImage(), emptyAfter);
        QTest::mouseClick(form.PreviewBtn, Qt::LeftButton);
        const QString measured = form.KBLabel->text();
        EXPECT_TRUE(measured.endsWith(QStringLiteral(" % kleiner"))) << measured.toStdString();
        const QImage computed = form.JPEGImage->grab().toImage();
        EXPECT_NE(computed, emptyAfter);
        // Data and label are kept from position 61. The next key moves the slider to 62, and both
        // must stay as they were because nobody pressed the button.
        const std::string atPosition61 = PreviewData(form);
        QTest::keyClick(form.TrackBar, Qt::Key_Right);
        EXPECT_EQ(form.KBLabel->text(), measured);
        EXPECT_EQ(PreviewData(form), atPosition61);

        // Automatic preview on: every key recomputes.
        QTest::mouseClick(form.PreviewCheck, Qt::LeftButton);
        EXPECT_TRUE(form.PreviewCheck->isChecked());
        EXPECT_FALSE(form.PreviewBtn->isEnabled());
        // Twenty steps lead from 62 to 82, with the preview computed anew on the way. Label, data
        // and picture must all differ from those taken at 61.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(form.TrackBar, Qt::Key_Right);
        }
        EXPECT_EQ(form.TrackBar->value(), 82);
        EXPECT_NE(form.KBLabel->text(), measured);
        EXPECT_NE(PreviewData(form), atPosition61);
        EXPECT_NE(form.JPEGImage->grab().toImage(), computed);

        const std::string file = dir.write("vorschau.jpg", PreviewData(form));
        // The slider at 82 means quality 100 - 82 = 18, which is passed to the script. There the
        // scale is 5000 // 18 = 277, so the first table entry becomes (16 * 277 + 50) // 100 = 44.
        const testing::ProgramRun run = testing::RunProgram(
            {VISTREL_PYTHON, "-c", kPillowCheck, file, "18"}, testing::EnvironmentWith({}), 60s);
        EXPECT_EQ(run.ExitCode, 0) << run.Errors;
        // Kept outside the lambda and compared once the window has closed. The expected text
        // reads: 93 by 109 pixels, progressive, and the table matches.
        pillow = run.Output;

        QTest::keyClick(form.TrackBar, Qt::Key_End);
        EXPECT_EQ(form.PercentLabel->text(), QStringLiteral("100%"));
        // Return accepts the window, so Execute reports true.
        QTest::keyClick(form.TrackBar, Qt::Key_Return);
    });
    EXPECT_TRUE(ok);
    // At 100% the quality would be 0, but 1 is stored as the lowest value. That gives the high
    // byte 1, and the low byte 1 is the progressive box that was never touched.
    EXPECT_EQ(dialog.Compression(), 0x0101);
    EXPECT_EQ(pillow, "93 109 1 1\n");
}

TEST(JPEGCompressPrefsForm, WithoutThePreviewTheWindowShrinksToTheOtherPanels) {
    QtJPEGCompressPrefsRunner runner;
    TJPEGCompressionDlg dialog(runner);
    dialog.Preview = false;
    const bool ok = ExecuteWith(dialog, [](TJPEGCompressPrefsForm& form) {
        EXPECT_FALSE(form.PreviewPanel->isVisible());
        // Only the two visible panels count, so the hidden preview must not leave an empty strip
        // behind.
        const int without = form.CompressionPanel->height() + form.ButtonPanel->height();
        EXPECT_EQ(form.height(), without);
        // Switched while the window is open: it grows by exactly the height of the preview panel
        // and, on the way back, shrinks to the same height as before.
        form.Controller().SetShowPreview(true);
        EXPECT_TRUE(form.PreviewPanel->isVisible());
        EXPECT_EQ(form.height(), without + form.PreviewPanel->height());
        EXPECT_GE(form.width(), 337);
        EXPECT_GE(form.height(), 356);
        form.Controller().SetShowPreview(false);
        EXPECT_EQ(form.height(), without);
        QTest::mouseClick(form.CancelBtn, Qt::LeftButton);
    });
    EXPECT_FALSE(ok);
    // Cancel changes nothing, so this is the word a new dialog starts with; the test never set
    // one.
    EXPECT_EQ(dialog.Compression(), 17920);
}

} // namespace
} // namespace vistrel
