// The print window offscreen: its controls and texts, the preview it paints, the real Qt
// dialogs behind its buttons, a run's progress window, and the print component's entry.
#include "editor/print/views/velm_print_form.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "editor/print/velm_printer.h"
#include "editor/print/views/printing_form.h"
#include "platform/qt/qt_printer.h"
#include "tests/editor/print/print_test_fixture.h"
#include "tests/support/modal_window.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fit.h"

namespace vistrel {
namespace {

using testing::PrintControllerFixture;

// The controller of the fixture in its window, shown.
struct ShownForm : PrintControllerFixture {
    // The fixture base is built before form and destroyed after it, so the controller that the
    // form is given outlives the form.
    ShownForm() : form(*controller) {
        // The window's own beep is the system's; here it is counted.
        controller->Beep = [this] { ++beeps; };
        form.show();
        // The tests below read sizes, focus and painted pixels, which are settled only once the
        // window has been exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    TVelmPrintForm form;
};

// Sends a real press and release rather than calling click(), so a disabled button ignores it just
// as it would for a user.
void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

TEST(VelmPrintForm, ShowsItsControlsWholeWithTheDefaults) {
    ShownForm f;
    EXPECT_TRUE(testing::WindowFits(f.form));
    EXPECT_EQ(f.form.windowTitle(), "VelmPrint");
    EXPECT_GE(f.form.width(), 523);
    EXPECT_GE(f.form.height(), 403);
    // The comma comes from the fixture's separator argument, which defaults to ','; the same
    // separator shows up in the texts of the other tests.
    for (QLineEdit* edit : f.form.MarginEdits) {
        EXPECT_EQ(edit->text(), "2,5");
        EXPECT_TRUE(edit->isEnabled());
    }
    EXPECT_FALSE(f.form.StretchCheck->isChecked());
    // The box is checked although it is disabled: its state already counts once fitting is
    // switched on, as the fitting test's equal margins show.
    EXPECT_TRUE(f.form.SameBordersCheck->isChecked());
    EXPECT_FALSE(f.form.SameBordersCheck->isEnabled());
    EXPECT_FALSE(f.form.CenterCheck->isEnabled());
    EXPECT_EQ(f.form.PapersizeLabel->text(), "Papiergröße: 21,00 x 29,70 cm");
    EXPECT_EQ(f.form.PrinterNameEdit->text(), "Testdrucker");
    EXPECT_EQ(f.form.PrinterNameEdit->toolTip(), "Testdrucker");
    EXPECT_TRUE(f.form.PrinterNameEdit->isReadOnly());
    EXPECT_FALSE(f.form.Button2->isVisible());
    EXPECT_FALSE(f.form.Button3->isVisible());
    EXPECT_EQ(f.form.ZoomVisiblePreview->toolTip(),
              "Zoom so einstellen, dass das Bild komplett sichtbar wird.");

    TPrintingForm progress;
    EXPECT_TRUE(testing::WindowFits(progress));
    EXPECT_EQ(progress.windowTitle(), "Drucken");
}

// Follows the enabling chain: fitting locks the margin edits and frees the proportions box, and
// keeping proportions in turn frees the centring box. Switching fitting off undoes both ends of
// the chain.
TEST(VelmPrintForm, FittingLocksTheEditsAndShowsTheComputedMargins) {
    ShownForm f;
    Click(f.form.StretchCheck);
    EXPECT_TRUE(f.form.StretchCheck->isChecked());
    EXPECT_FALSE(f.form.BorderEditPanel->isEnabled());
    EXPECT_FALSE(f.form.MarginEdits[opLeftEdit]->isEnabled());
    EXPECT_FALSE(f.form.SpinButton(opTopEdit, true)->isEnabled());
    EXPECT_TRUE(f.form.KeepProportionsCheck->isEnabled());
    // With equal borders checked, the widest strip of 6 mm counts on each side, so the left edit
    // shows 0,6 although its own strip is only 4 mm.
    EXPECT_EQ(f.form.MarginEdits[opLeftEdit]->text(), "0,6");
    Click(f.form.KeepProportionsCheck);
    EXPECT_TRUE(f.form.CenterCheck->isEnabled());
    // The page is 21 cm wide, less 0.6 on both sides leaves 19.8 for the picture. At 4:3 it is
    // 14.85 high, and 29.7 - 0.6 - 14.85 = 14.25 remains below it, since the picture is not
    // centred yet.
    EXPECT_EQ(f.form.MarginEdits[opBottomEdit]->text(), "14,25");
    Click(f.form.StretchCheck);
    EXPECT_TRUE(f.form.MarginEdits[opLeftEdit]->isEnabled());
    EXPECT_FALSE(f.form.CenterCheck->isEnabled());
}

TEST(VelmPrintForm, AFittedMarginShowsFromItsStartInAnEditWideEnoughForEightCharacters) {
    ShownForm f;
    // The fixture's 4:3 picture gives short margins such as 14,25. At 170 x 97 the fitted height
    // is 19.8 * 97 / 170 = 11.2976..., which leaves 17.8023... below, a fraction that does not end
    // and so overflows eight characters.
    f.picture.SetGraphic(testing::PlainPicture(170, 97, clRed));
    // The graphic was replaced after the fixture had handed the picture over, so it is handed over
    // again before fitting computes anything from its size.
    f.c().SetPicture(&f.picture);
    Click(f.form.StretchCheck);
    Click(f.form.KeepProportionsCheck);
    bool longValue = false;
    for (int i = 0; i < MarginEditCount; ++i) {
        QLineEdit* edit = f.form.MarginEdits[i];
        SCOPED_TRACE(edit->objectName().toStdString());
        // The value as the controller wrote it, however long.
        EXPECT_EQ(edit->text().toStdString(), f.c().EditText(static_cast<TMarginEdit>(i)));
        longValue = longValue || edit->text().size() > 8;
        // A line edit scrolls to keep its cursor visible. With the cursor at 0 the leading digits
        // show, and those are the ones that matter in a long margin.
        EXPECT_EQ(edit->cursorPosition(), 0);
        // "0,555555" shows whole: its end stands as far from its start as the text is wide.
        const QSignalBlocker quiet(edit);
        const QString value = edit->text();
        // The probe text is only for measuring. With the edit's signals blocked, its listeners do
        // not take it for a typed margin, and the real value is put back at the end of the round.
        edit->setText(QStringLiteral("0,555555"));
        // Moves the cursor and returns its x position inside the edit. In a field that is too
        // narrow the text scrolls, so the caret at the end stays within the visible part and lies
        // closer to the start than the text is wide.
        const auto caretX = [edit](int at) {
            edit->setCursorPosition(at);
            return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        };
        // Measured before the caret goes to the end, while the text is still unscrolled. The pixel
        // subtracted below allows for rounding.
        const int start = caretX(0);
        EXPECT_GE(caretX(8) - start,
                  edit->fontMetrics().horizontalAdvance(QStringLiteral("0,555555")) - 1);
        edit->setText(value);
        edit->setCursorPosition(0);
    }
    // Without a long value the cursor check above would prove nothing, so the test insists that at
    // least one margin exceeded eight characters.
    EXPECT_TRUE(longValue) << "no margin of many digits to show";
}

TEST(VelmPrintForm, ALongPrinterNameShowsFromItsStartAndWholeInItsHint) {
    // Uses the bare fixture instead of ShownForm, because the printer's long name has to be in
    // place before the form is built.
    PrintControllerFixture fixture;
    fixture.printer.name = "PDF-Datei (/home/anwender/ein/recht/tief/liegender/Ordner/"
                           "VelmPrint-Dokument.pdf)";
    TVelmPrintForm form(*fixture.controller);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.PrinterNameEdit->text().toStdString(), fixture.printer.name);
    EXPECT_EQ(form.PrinterNameEdit->toolTip().toStdString(), fixture.printer.name);
    EXPECT_EQ(form.PrinterNameEdit->cursorPosition(), 0);
}

TEST(VelmPrintForm, TypingBelowTheStripAsksAndSpinsStep) {
    ShownForm f;
    QLineEdit* left = f.form.MarginEdits[opLeftEdit];
    // Each keystroke is a change: "0", "0," and "0,3" lie in the 4 mm strip.
    f.messages.answers = {mrIgnore, mrIgnore, mrIgnore};
    // With the old text selected, the first key replaces all of "2,5", so the edit goes through
    // "0", "0," and "0,3". Each of them asks once and uses up one of the three queued answers.
    left->selectAll();
    QTest::keyClicks(left, "0,3");
    EXPECT_EQ(f.messages.shown.size(), 3u);
    EXPECT_EQ(f.messages.shown.back().caption, "Bestätigung");
    EXPECT_EQ(left->text(), "0,3");
    EXPECT_NEAR(f.c().Margins().Left, 0.3, 1e-12);

    // Abort gives the old text back.
    f.messages.answers = {mrAbort};
    // Backspace would leave "0,", which is below the strip again and asks a fourth time. The
    // single beep belongs to this refusal; the three ignored warnings did not beep.
    QTest::keyClick(left, Qt::Key_Backspace);
    EXPECT_EQ(left->text(), "0,3");
    EXPECT_EQ(f.beeps, 1);

    // A spin button moves its own margin by 0.1 cm. The top edit still starts from 2,5 afterwards,
    // so the checked but disabled equal-borders box does not carry the right margin's step over to
    // it.
    Click(f.form.SpinButton(opRightEdit, true));
    EXPECT_EQ(f.form.MarginEdits[opRightEdit]->text(), "2,6");
    Click(f.form.SpinButton(opTopEdit, false));
    EXPECT_EQ(f.form.MarginEdits[opTopEdit]->text(), "2,4");
}

TEST(VelmPrintForm, ThePreviewShowsThePageAndZooms) {
    ShownForm f;
    // The viewport's size as if no scroll bars were needed, which is the room a page fitted to the
    // window can fill.
    const QSize room = f.form.OnePagePreviewScrollBox->maximumViewportSize();
    TBitmap& page = f.c().PreviewBitmap();
    // Portrait fills the height.
    EXPECT_EQ(page.Height(), room.height());
    EXPECT_EQ(f.form.OnePagePreviewPaintBox->size(), QSize(page.Width(), page.Height()));
    // Both rectangles come from the functions of the print code, so the pixel checks follow
    // whatever size the window got. Right and Bottom are exclusive: the last pixel inside is at
    // Right - 1 and Bottom - 1.
    const TRect printable = PreviewPrintableRect(f.c().PrinterTool(), page.Width(), page.Height());
    const TRect picture =
        PagePictureRect(f.c().PrinterTool(), f.c().Margins(), page.Width(), page.Height(), true);
    EXPECT_EQ(page.GetPixel(0, 0), clBlack);
    EXPECT_EQ(page.GetPixel(page.Width() - 1, page.Height() - 1), clBlack);
    // The printable area is outlined in grey on white paper. The pixel just before its left edge
    // and the one on it pin the line's position, and the offset of 5 keeps clear of the corner.
    EXPECT_EQ(page.GetPixel(printable.Left - 1, printable.Top + 5), clWhite);
    EXPECT_EQ(page.GetPixel(printable.Left, printable.Top + 5), TColor{0xC0C0C0});
    EXPECT_EQ(page.GetPixel(printable.Right - 1, printable.Bottom - 1), TColor{0xC0C0C0});
    EXPECT_EQ(page.GetPixel(picture.Left - 1, picture.Top + 5), clWhite);
    EXPECT_EQ(page.GetPixel(picture.Left, picture.Top), clRed);
    EXPECT_EQ(page.GetPixel(picture.Right - 1, picture.Bottom - 1), clRed);
    EXPECT_EQ(page.GetPixel(picture.Right, picture.Bottom - 1), clWhite);
    // The paint box shows the bitmap.
    const QImage shown = f.form.OnePagePreviewPaintBox->grab().toImage();
    EXPECT_EQ(shown.pixelColor(picture.Left + 2, picture.Top + 2), QColor(Qt::red));

    // Kept as a number, because the zooming below changes the size of the preview bitmap.
    const int height = page.Height();
    Click(f.form.ZoomInPreview);
    EXPECT_EQ(f.c().PreviewBitmap().Height(), Round(room.height() * 1.2L));
    // One step in and two steps out end below the starting size. The button for the whole picture
    // must then return to exactly the height of the beginning.
    Click(f.form.ZoomOutPreview);
    Click(f.form.ZoomOutPreview);
    EXPECT_LT(f.c().PreviewBitmap().Height(), height);
    Click(f.form.ZoomVisiblePreview);
    EXPECT_EQ(f.c().PreviewBitmap().Height(), height);

    // Landscape fills the width.
    std::swap(f.printer.page.PaperWidth, f.printer.page.PaperHeight);
    std::swap(f.printer.page.PageWidth, f.printer.page.PageHeight);
    Click(f.form.CenterCheck); // disabled: nothing
    f.c().FormActivate();
    EXPECT_EQ(f.c().PreviewBitmap().Width(), room.width());
    EXPECT_LT(f.c().PreviewBitmap().Height(), room.height());
}

TEST(VelmPrintForm, ARunShowsItsProgressAndKeepsTheWindow) {
    ShownForm f;
    f.dialogs.copies = 2;
    int pages = 0;
    // The controller calls this during the run, here once for each of the two copies. It is the
    // only moment at which the progress window and the locked controls can be observed.
    f.c().ProcessMessages = [&] {
        ++pages;
        ASSERT_NE(f.form.PrintingForm, nullptr);
        EXPECT_TRUE(f.form.PrintingForm->isVisible());
        EXPECT_EQ(f.form.PrintingForm->PageLabel->text().toStdString(),
                  "Seite " + std::to_string(pages) + " von 2");
        EXPECT_FALSE(f.form.PageControl->isEnabled());
        EXPECT_FALSE(f.form.Button1->isEnabled());
        // Neither a close request nor Escape may hide the window while a run is going on, since
        // the run still uses it.
        f.form.close();
        QTest::keyClick(&f.form, Qt::Key_Escape);
        EXPECT_TRUE(f.form.isVisible());
    };
    Click(f.form.PrintOnePageBtn);
    // Also proves that the checks inside the callback ran at all.
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(f.printer.pages.size(), 2u);
    EXPECT_EQ(f.form.PrintingForm, nullptr);
    EXPECT_TRUE(f.form.PageControl->isEnabled());
    // The controls have their own states back.
    EXPECT_FALSE(f.form.CenterCheck->isEnabled());
    // Restoring must not simply enable everything: the margin edit comes back enabled while the
    // centring box above stays disabled.
    EXPECT_TRUE(f.form.MarginEdits[opLeftEdit]->isEnabled());
    EXPECT_TRUE(f.form.isVisible());
    Click(f.form.Button1);
    EXPECT_FALSE(f.form.isVisible());
}

void Escape(QWidget& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

TEST(VelmPrintForm, ItsButtonsOpenTheRealDialogsAndEscapeChangesNothing) {
    testing::RecordingMessages messages;
    testing::TempDir dir;
    QtPrinter printer;
    // Writing to a PDF file makes the test independent of installed printers and gives the name
    // field a known text.
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    const std::string file = dir.file("VelmPrint.pdf");
    printer.Device().setOutputFileName(QString::fromStdString(file));
    QtPrinterDialogs dialogs;
    TVelmPrintController controller(printer, dialogs, std::make_unique<testing::FakeTimer>(), ',');
    TVelmPrintForm form(controller);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.PrinterNameEdit->text().toStdString(), "PDF-Datei (" + file + ")");
    // Pairs each button with the Qt class of the dialog that it has to open.
    for (const auto& [button, dialog] : {std::pair{form.PrinterSetupBtn, "QPageSetupDialog"},
                                         std::pair{form.PrintOnePageBtn, "QPrintDialog"}}) {
        std::string seen;
        // Arranged before the click, because the click returns only after the modal dialog has
        // closed. If no dialog came up, seen would stay empty and the comparison below would fail.
        testing::WhenModal(
            [&seen](QWidget& modal) {
                seen = modal.metaObject()->className();
                Escape(modal);
            },
            &form);
        Click(button);
        EXPECT_EQ(seen, dialog);
    }
    // Opening and cancelling the print dialog must not start a document, which would have created
    // the file.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(form.MarginEdits[opLeftEdit]->text(), "2,5");
    // This test has no PrintControllerFixture, whose destructor makes this call for the others.
    UseScreenResolution();
}

TEST(VelmPrinter, ExecuteShowsTheWindowModallyOrTellsThereIsNoPrinter) {
    testing::RecordingMessages messages;
    testing::FakePrinter printer;
    testing::FakePrinterDialogs dialogs;
    QtVelmPrintFormRunner runner;
    TVelmPrinter velmPrinter(printer, dialogs, runner);

    printer.hasPrinter = false;
    EXPECT_FALSE(velmPrinter.Execute());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Die Druckdialogbox kann nicht aufgerufen werden, da kein "
                                      "Druckertreiber installiert ist.");
    // The refusal must come before any window is built, so no print window may exist, not even a
    // hidden one.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_EQ(dynamic_cast<TVelmPrintForm*>(window), nullptr);
    }

    printer.hasPrinter = true;
    std::string title;
    testing::WhenModalOf<TVelmPrintForm>([&](TVelmPrintForm& form) {
        title = form.windowTitle().toStdString();
        form.Button1->click();
    });
    // True although nothing was printed: the result tells that the window could be shown, not that
    // a page came out.
    EXPECT_TRUE(velmPrinter.Execute());
    EXPECT_EQ(title, "VelmPrint");
    UseScreenResolution();
}

} // namespace
} // namespace vistrel
