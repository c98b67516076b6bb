// The HTML wizard's real windows, offscreen, driven by clicks and keys.
#include "editor/html/views/html_assistent_form.h"

#include "editor/html/views/html_exit_form.h"
#include "editor/html/views/navigation_links_form.h"
#include "editor/html/views/thumbnail_size_form.h"
#include "editor/views/editor_form.h"
#include "engine/document/document.h"
#include "platform/exceptions.h"
#include "platform/qt/qt_help_service.h"
#include "tests/editor/html/gallery_fixtures.h"
#include "tests/editor/main_window/fake_main_window.h"
#include "tests/support/file_dialog_listing.h"
#include "tests/support/modal_window.h"
#include "tests/support/recording_help.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_shell.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fit.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace vistrel {
namespace {

namespace fs = std::filesystem;
using testing::RecordingHelp;
using testing::RecordingMessages;
using testing::RecordingShell;
using testing::TempDir;

// The wizard with the dialogs of Qt and of other windows answered by the test.
class TestWizard final : public THTMLAssistent {
public:
    using THTMLAssistent::THTMLAssistent;

    // Holds the first page of each result the exit dialog was asked to show, so its size also
    // tells how often a run ended in success.
    std::vector<std::string> exitDialogs;
    // mrNo leaves the wizard open after a run, mrYes closes it.
    int exitAnswer = mrNo;
    std::function<void()> duringExit;
    // 0 stands for a cancelled compression dialog: EditCompression then returns false and leaves
    // the caller's word untouched.
    TCompressionWord newCompression = 0;
    std::string presetToLoad;
    std::string presetToSave;
    // Set to true, ChooseFile goes on to the real Qt dialog. Otherwise it returns one of the two
    // preset names at once, chosen by Save, and nothing blocks the test.
    bool qtFileDialogs = false;

protected:
    std::string ChooseFile(const std::string& Title, const std::string& Folder,
                           const std::string& Filter, bool Save) override {
        if (qtFileDialogs) {
            return THTMLAssistent::ChooseFile(Title, Folder, Filter, Save);
        }
        return Save ? presetToSave : presetToLoad;
    }
    bool EditCompression(TCompressionWord& Compression) override {
        if (newCompression == 0) {
            return false;
        }
        Compression = newCompression;
        return true;
    }
    int RunExitDialog(const TGalleryResult& Result) override {
        exitDialogs.push_back(Result.FirstPage());
        if (duringExit) {
            duringExit();
        }
        return exitAnswer;
    }
};

// A missing child is reported by name but does not end the function, since the ASSERT macros need
// a function that returns void. The caller then receives null.
template <class T> T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class Wizard : public ::testing::Test {
protected:
    Wizard() {
        // A real picture on disk, so that a run has something to make pages from. Tests that need
        // a run to fail replace the list's entry.
        testing::WriteBMPPicture(dir.file("a.bmp"), 40, 30, RGBColor(10, 200, 10));
        Add("a.bmp");
    }
    // Adds only the list entry and writes no file, so a test decides for itself what is on disk
    // under that name.
    void Add(const std::string& name) {
        auto entry = std::make_unique<TPicInfoObject>();
        entry->FileName = name;
        list.Add(name, std::move(entry));
    }
    // Each call makes a new wizard and then destroys the one before, so references into the
    // earlier wizard's preset are no longer valid afterwards. MainDir is pointed into the
    // temporary folder, which keeps the pages a run makes inside it.
    TestWizard& Open() {
        wizard = std::make_unique<TestWizard>(list, dir.file("show.vsq"));
        wizard->Controller().FPreset.MainDir = dir.file("out");
        wizard->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
        return *wizard;
    }
    void Click(const char* name) {
        QAbstractButton* button = Child<QAbstractButton>(*wizard, name);
        ASSERT_TRUE(button->isVisible()) << name;
        // The click lands near the left edge, at half height. Check boxes and radio buttons react
        // only on their mark and text, and a wide one could be missed at its centre.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }
    // Goes to an outer page by the Next button and an inner tab by its tab.
    void Page(int page, int tab = -1) {
        // At most one of the two loops runs. Each pass needs an enabled button that really changes
        // the page, as the loop ends only when the wanted page is reached.
        while (wizard->PageControl->currentIndex() > page) {
            Click("BackBtn");
        }
        while (wizard->PageControl->currentIndex() < page) {
            Click("NextBtn");
        }
        if (tab >= 0) {
            // Tab numbers count hidden tabs as well, so the picture page tab stays number 3 when
            // tab 2 is hidden. The default of -1 leaves the inner tab as it is.
            QTabBar* bar = wizard->HTMLPageControl->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        }
    }
    bool Checked(const char* name) { return Child<QAbstractButton>(*wizard, name)->isChecked(); }
    bool Enabled(const char* name) { return Child<QWidget>(*wizard, name)->isEnabled(); }

    TempDir dir;
    testing::FakePictureList list;
    RecordingMessages messages;
    RecordingShell shell;
    // Declared last and so destroyed first, while the list, the recorders and the temporary folder
    // it works with still exist.
    std::unique_ptr<TestWizard> wizard;
};

TEST_F(Wizard, EveryPageAndDialogFitsItsTexts) {
    testing::WithDesktopFonts([this] {
        Open();
        for (int page = 0; page < 5; ++page) {
            wizard->PageControl->setCurrentIndex(page);
            // Only outer page 1 has inner tabs, four of them. The other four pages are measured
            // once each, which makes eight layouts in all.
            for (int tab = 0; tab < (page == 1 ? 4 : 1); ++tab) {
                wizard->HTMLPageControl->setCurrentIndex(tab);
                EXPECT_TRUE(testing::WindowFits(*wizard)) << "page " << page << " tab " << tab;
            }
        }
        TThumbNailSizeDlg thumbs(wizard->Controller());
        EXPECT_TRUE(testing::WindowFits(thumbs));
        THTMLFormatNavigationLinks links(wizard->Controller());
        EXPECT_TRUE(testing::WindowFits(links));
        // The braces matter: with round brackets this line would declare a function called exit
        // instead of creating a dialog.
        THTMLExitDlg exit{TGalleryResult()};
        EXPECT_TRUE(testing::WindowFits(exit));
    });
}

TEST_F(Wizard, PageButtonsFollowThePage) {
    Open();
    struct State {
        int page;
        bool back, next, finish;
    };
    // The rows run in page order, so Page presses Next once for each row after the first. The jump
    // to the last page is possible everywhere except on that page itself.
    const State states[] = {{0, false, true, true},
                            {1, true, true, true},
                            {2, true, true, true},
                            {3, true, true, true},
                            {4, true, false, false}};
    for (const State& s : states) {
        Page(s.page);
        EXPECT_EQ(wizard->PageControl->currentWidget()->objectName(),
                  QString::fromStdString(THTMLAssistentController::Pages()[s.page]));
        EXPECT_EQ(Enabled("BackBtn"), s.back) << s.page;
        EXPECT_EQ(Enabled("NextBtn"), s.next) << s.page;
        EXPECT_EQ(Enabled("GotoCreateWebPageBtn"), s.finish) << s.page;
    }
    // Goes back through all pages first, so that the button has to jump from page 0 straight to
    // page 4.
    Page(0);
    Click("GotoCreateWebPageBtn");
    EXPECT_EQ(wizard->PageControl->currentIndex(), 4);
    // An unknown page name raises; the caller gets no index that it could mistake for a real page.
    EXPECT_THROW(FindTabSheet(THTMLAssistentController::Pages(), "Fehlt", "PageControl"),
                 Exception);
}

TEST_F(Wizard, BoxesCascadeAsTheirClicksSay) {
    Open();
    // Refers to the wizard's live settings, so every later check sees the effect of the clicks
    // before it. The steps of this test build on each other and cannot be reordered freely.
    const TMyHTMLPreset& p = wizard->Controller().FPreset;
    // At least one page kind, and its tab with it.
    Page(1, 0);
    // Both page kinds are on at the start. Switching picture pages off hides tab 3; switching the
    // overview off as well must bring the picture pages back.
    Click("PicturePageCheck");
    EXPECT_FALSE(Checked("PicturePageCheck"));
    EXPECT_FALSE(wizard->HTMLPageControl->isTabVisible(3));
    Click("TabIndexCheck");
    EXPECT_FALSE(Checked("TabIndexCheck"));
    EXPECT_TRUE(Checked("PicturePageCheck"));
    EXPECT_TRUE(wizard->HTMLPageControl->isTabVisible(3));
    EXPECT_FALSE(wizard->HTMLPageControl->isTabVisible(2));
    // The overview is switched on again because its tab, number 2, is used next and is hidden
    // without it.
    Click("TabIndexCheck");

    // Thumbnails or names, the settings button with the thumbnails.
    Page(1, 2);
    ASSERT_FALSE(Checked("ShowPicNamesCheck"));
    Click("ShowThumbNailsCheck");
    EXPECT_TRUE(Checked("ShowPicNamesCheck"));
    EXPECT_FALSE(Enabled("ThumbNailOptionsBtn"));
    // Thumbnails return before the names go, so the two boxes are never both off in between and no
    // cascade interferes.
    Click("ShowThumbNailsCheck");
    Click("ShowPicNamesCheck");
    EXPECT_TRUE(Enabled("ThumbNailOptionsBtn"));
    EXPECT_TRUE(p.ShowThumbNails && !p.ShowPicNames);

    // Shadows chosen, then picture pages off: the choice stays, disabled.
    Page(2);
    // Shadows exclude plain copying: the list of copied extensions goes grey and the shadow width
    // becomes available.
    Click("GenerateShadowCheck");
    EXPECT_TRUE(p.GenerateShadow);
    EXPECT_FALSE(Enabled("CopyExtListBox"));
    EXPECT_TRUE(Enabled("ShadowWidthEdit"));
    Page(1, 0);
    Click("PicturePageCheck");
    Page(2);
    EXPECT_TRUE(Checked("GenerateShadowCheck"));
    EXPECT_FALSE(Enabled("GenerateShadowCheck"));
    EXPECT_TRUE(p.GenerateShadow);
    // With picture pages off a shadow click ends on conversion.
    QTest::mouseClick(Child<QLabel>(*wizard, "ConvertLabel"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(Checked("ConvertCheck"));
    // The box is disabled while picture pages are off, so a mouse click would not reach it. The
    // controller is called directly to check that it enforces the rule itself.
    wizard->Controller().Click(&HTMLAssistentState::GenerateShadowCheck, true);
    EXPECT_TRUE(Checked("ConvertCheck"));
    EXPECT_FALSE(Checked("GenerateShadowCheck"));
    EXPECT_FALSE(p.GenerateShadow);

    // Folders: the sub-folder panel with its box, the page folder with picture pages.
    Page(3);
    // The page folder is still disabled because picture pages were switched off above. The picture
    // folder depends on the sub-folder box instead, which is on at this point.
    EXPECT_FALSE(Enabled("HTMLDirEdit"));
    EXPECT_TRUE(Enabled("PicDirEdit"));
    Click("UseSubDirsCheck");
    EXPECT_FALSE(Enabled("PicDirEdit"));
    EXPECT_FALSE(p.UseSubDirs);
    Click("LocalCheck");
    EXPECT_FALSE(Checked("InternetCheck"));
    EXPECT_FALSE(p.Internet);

    // Texts and numbers go straight into the settings.
    Page(1, 0);
    // Without picture pages tab 3 is hidden and its border settings could not be clicked.
    Click("PicturePageCheck");
    Page(1, 3);
    Click("PicShowBorderCheck");
    EXPECT_FALSE(Enabled("PicBorderWidthEdit"));
    EXPECT_FALSE(Enabled("PicBorderWidthLabel"));
    Page(1, 2);
    auto* headline = Child<QLineEdit>(*wizard, "TabHeadLineEdit");
    headline->selectAll();
    QTest::keyClicks(headline, "Urlaub");
    // The field still has the focus here, so the text must reach the preset with each key and not
    // only when the field is left. The same holds for the column count below.
    EXPECT_EQ(p.TabHeadLine, "Urlaub");
    auto* cols = Child<QSpinBox>(*wizard, "TabColsEdit");
    cols->setFocus();
    QTest::keyClick(cols, Qt::Key_Up);
    EXPECT_EQ(p.TabCols, 6);
}

TEST_F(Wizard, ColourEditsTakeOnlyHTMLColours) {
    Open();
    Page(1, 1);
    auto* edit = Child<QLineEdit>(*wizard, "BGColorEdit");
    // The rows depend on their order. "00FF00" lacks the # and "#12ab3" has five digits; both are
    // refused with one message and fall back to the green that the first row stored. The last row
    // shows that a valid colour is accepted after refusals.
    const struct {
        const char* typed;
        const char* shown;
        TColor stored;
        size_t messages;
    } cases[] = {
        {"#00ff00", "#00FF00", RGBColor(0, 255, 0), 0},
        {"00FF00", "#00FF00", RGBColor(0, 255, 0), 1},
        {"#12ab3", "#00FF00", RGBColor(0, 255, 0), 1},
        {"#0000Ff", "#0000FF", RGBColor(0, 0, 255), 0},
    };
    for (const auto& c : cases) {
        // Emptied for each row, so the count below belongs to this entry alone.
        messages.shown.clear();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        // Return ends the entry and triggers the check; the typed text alone is not compared.
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(wizard->Controller().FPreset.BGColor, c.stored) << c.typed;
        EXPECT_EQ(messages.shown.size(), c.messages) << c.typed;
    }
    // The picker's colour goes the same way.
    wizard->Controller().ColorPicked(&HTMLAssistentState::TextColorEdit, RGBColor(255, 0, 255));
    EXPECT_EQ(Child<QLineEdit>(*wizard, "TextColorEdit")->text(), QStringLiteral("#FF00FF"));
    EXPECT_EQ(wizard->Controller().FPreset.TextColor, RGBColor(255, 0, 255));
}

// Each colour edit's picker shows a colour glyph of our own, not a style's icon that
// means something else.
TEST_F(Wizard, ThePickersShowAColourGlyph) {
    Open();
    // The style's reset icon, drawn at the same size as the glyphs, serves as the picture that
    // none of them may equal.
    const QImage reset =
        wizard->style()->standardIcon(QStyle::SP_DialogResetButton).pixmap(16, 16).toImage();
    for (const char* name :
         {"BGColorEdit", "TextColorEdit", "LinkColorEdit", "ALinkColorEdit", "VLinkColorEdit"}) {
        const QImage glyph = Child<QLineEdit>(*wizard, name)
                                 ->findChild<QAction*>(QStringLiteral("picker"))
                                 ->icon()
                                 .pixmap(16, 16)
                                 .toImage();
        // One pixel of each hue anywhere in the glyph is enough. The tests are ranges, so shaded
        // pixels count too: (200, 60, 60) passes as red, (200, 100, 60) does not.
        bool red = false, green = false, blue = false;
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) {
                const QColor c = glyph.pixelColor(x, y);
                red = red || (c.red() > 180 && c.green() < 80 && c.blue() < 80);
                green = green || (c.green() > 140 && c.red() < 80 && c.blue() < 80);
                blue = blue || (c.blue() > 180 && c.red() < 80 && c.green() < 120);
            }
        }
        EXPECT_TRUE(red && green && blue) << name;
        EXPECT_NE(glyph, reset) << name;
    }
}

TEST_F(Wizard, ExtensionMovesKeepTheListsSortedAndTheFieldsEqual) {
    Open();
    Page(2);
    auto* copy = Child<QListWidget>(*wizard, "CopyExtListBox");
    auto* convert = Child<QListWidget>(*wizard, "ConvertExtListBox");
    const auto items = [](QListWidget* list) {
        std::vector<std::string> texts;
        for (int i = 0; i < list->count(); ++i) {
            texts.push_back(list->item(i)->text().toStdString());
        }
        return texts;
    };
    // Turns the shown lists into text with the preset's own ExtsFromListBox and compares that with
    // the stored fields. It runs after every move, so a list that changes without its field is
    // noticed at once.
    const auto fieldsMatch = [&] {
        std::string copyExts, convertExts;
        TMyHTMLPreset::ExtsFromListBox(items(copy), copyExts);
        TMyHTMLPreset::ExtsFromListBox(items(convert), convertExts);
        const TMyHTMLPreset& p = wizard->Controller().FPreset;
        EXPECT_EQ(p.CopyExts, copyExts);
        EXPECT_EQ(p.ConvertExts, convertExts);
        for (const std::vector<std::string>& shown : {items(copy), items(convert)}) {
            EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
        }
    };
    EXPECT_EQ(items(copy), (std::vector<std::string>{"JPEG", "JPG"}));
    // Item 1 is JPG. It must land between ICO and PCX in the other list, not at its end.
    copy->item(1)->setSelected(true);
    Click("AddConvertExtBtn");
    EXPECT_EQ(items(copy), std::vector<std::string>{"JPEG"});
    EXPECT_EQ(items(convert),
              (std::vector<std::string>{"BMP", "EMF", "ICO", "JPG", "PCX", "PNG", "TGA", "WMF"}));
    fieldsMatch();
    // In the list just checked, items 0 and 3 are BMP and JPG. Both move with one click and are
    // sorted in around JPEG.
    convert->item(0)->setSelected(true);
    convert->item(3)->setSelected(true);
    Click("AddCopyExtBtn");
    EXPECT_EQ(items(copy), (std::vector<std::string>{"BMP", "JPEG", "JPG"}));
    fieldsMatch();
    Click("AddAllConvertExtBtn");
    EXPECT_TRUE(items(copy).empty());
    fieldsMatch();
    Click("DelAllConvertExtBtn");
    EXPECT_TRUE(items(convert).empty());
    // Two extensions to copy and seven to convert at the start make nine, so no move has lost or
    // doubled one.
    EXPECT_EQ(items(copy).size(), 9u);
    fieldsMatch();
}

TEST_F(Wizard, AnEmptyListLeavesOnlyLeaving) {
    // The list has to be empty before Open, because the one message is expected as soon as the
    // window is up.
    list.Clear();
    Open();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].helpContext, 411);
    EXPECT_EQ(messages.shown[0].buttons, unsigned{mbOK | mbHelp});
    EXPECT_FALSE(Enabled("NextBtn"));
    EXPECT_FALSE(Enabled("LoadPresetBtn"));
    EXPECT_FALSE(Enabled("GotoCreateWebPageBtn"));
    Click("BackToPicListBtn");
    EXPECT_FALSE(wizard->isVisible());
}

TEST_F(Wizard, ARunRefusesEveryWayOutAndASecondStart) {
    Open();
    Page(4);
    // The start button gets the focus so that the Space sent during the run reaches the control
    // that could start a second one.
    wizard->CreateWebPageBtn->setFocus();
    int tries = 0;
    // While the pages are made, the window breathes: try to leave and to start again.
    QTimer::singleShot(0, wizard.get(), [this, &tries] {
        // This runs from the event queue while the click on the start button is still being
        // handled, and only because the run lets events through. It then tries Space, Escape,
        // closing the window and Cancel in turn; none may have an effect.
        ++tries;
        EXPECT_TRUE(wizard->StatusPanel->isVisible());
        EXPECT_TRUE(wizard->CreateWebPageBtn->hasFocus());
        QTest::keyClick(wizard->CreateWebPageBtn, Qt::Key_Space);
        QTest::keyClick(wizard.get(), Qt::Key_Escape);
        wizard->close();
        Click("CancelBtn");
        EXPECT_TRUE(wizard->isVisible());
    });
    Click("CreateWebPageBtn");
    // The click returns only when the run is over. A count of 0 here would mean that the run never
    // processed events and that the checks above did not take place.
    EXPECT_EQ(tries, 1);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_FALSE(wizard->StatusPanel->isVisible());
    // A single entry also proves that the Space pressed during the run did not start a second one.
    ASSERT_EQ(wizard->exitDialogs.size(), 1u);
    EXPECT_EQ(wizard->exitDialogs[0], dir.file("out/index.htm"));
    EXPECT_EQ(shell.places.size(), 1u);
    EXPECT_EQ(shell.places[0].Folder, dir.file("out"));
    EXPECT_TRUE(Enabled("CancelBtn"));

    // "Ja" closes the wizard.
    wizard->exitAnswer = mrYes;
    Click("CreateWebPageBtn");
    EXPECT_FALSE(wizard->isVisible());
}

TEST_F(Wizard, ARunWithNothingMadeShowsNoSuccess) {
    // The file exists but cannot be read as a picture, and it is the only entry. The run makes no
    // page, so a warning must appear in place of the exit dialog.
    dir.write("kaputt.bmp", "no picture");
    list.Clear();
    Add("kaputt.bmp");
    Open();
    Page(4);
    Click("CreateWebPageBtn");
    EXPECT_TRUE(wizard->exitDialogs.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].type, TMsgDlgType::mtWarning);
}

TEST_F(Wizard, ASubDialogKeepsThePageAndAFailedLoadKeepsTheSettings) {
    Open();
    Page(1, 2);
    QTimer::singleShot(0, [] {
        // Queued before the click below, since that click does not return until the modal dialog
        // has closed. Cancelling it here lets the test go on.
        auto* dialog = dynamic_cast<TThumbNailSizeDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
    });
    Click("ThumbNailOptionsBtn");
    EXPECT_EQ(wizard->PageControl->currentIndex(), 1);
    EXPECT_EQ(wizard->HTMLPageControl->currentIndex(), 2);

    Page(0);
    // A copy, not a reference: it keeps the settings from before the failed load for the
    // comparison.
    const TMyHTMLPreset before = wizard->Controller().FPreset;
    wizard->presetToLoad = dir.write("kaputt.HTMLPreset", "QVSF and nothing else");
    Click("LoadPresetBtn");
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(wizard->Controller().FPreset == before);

    // A sound preset refills the pages; the start page stays.
    TMyHTMLPreset saved;
    saved.TabHeadLine = "Aus der Datei";
    // Sub-folders are on by default, so this value and the headline show that the load reached
    // both a check box and a text field.
    saved.UseSubDirs = false;
    saved.SaveToFile(dir.file("gut.HTMLPreset"));
    wizard->presetToLoad = dir.file("gut.HTMLPreset");
    Click("LoadPresetBtn");
    EXPECT_EQ(wizard->PageControl->currentIndex(), 0);
    EXPECT_EQ(Child<QLineEdit>(*wizard, "TabHeadLineEdit")->text(),
              QStringLiteral("Aus der Datei"));
    EXPECT_FALSE(Checked("UseSubDirsCheck"));
    EXPECT_EQ(wizard->Controller().PresetFolder(), dir.path().string() + "/");
}

TEST_F(Wizard, F1OpensTheHelpOfTheControl) {
    RecordingHelp help;
    Open();
    Page(3);
    // Only a field on the visible page can take the focus, hence the change to page 3 first. F1
    // then goes to whatever widget really has the focus, and the context shows whether it was this
    // one.
    Child<QLineEdit>(*wizard, "MainDirEdit")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(help.contexts, std::vector<int>{731});
}

// No program for the help page nor for the gallery: one box for each command.
TEST_F(Wizard, WhatNoProgramOpensIsToldOnceForEachCommand) {
    dir.write("help/1100.html", "<p>Breite</p>");
    // The real help service is used here, with a folder that holds just the page for the thumbnail
    // width, so the request gets as far as the shell. The shell then answers that no program is
    // available.
    QtHelpService help(dir.path().string() + "/help/");
    SetHelpService(&help);
    shell.answer = ShellOpenResult::NoProgram;
    Open();
    {
        TThumbNailSizeDlg thumbs(wizard->Controller());
        thumbs.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&thumbs));
        thumbs.ThumbNailWidthEdit->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    }
    // The service is a local object known to the program by pointer, so it is taken out again
    // before it is destroyed at the end of the test.
    SetHelpService(nullptr);
    TGalleryResult result;
    result.Completed = true;
    result.OverviewPage = dir.file("out/index.htm");
    THTMLExitDlg exit(result);
    exit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&exit));
    QTest::mouseClick(exit.StartBrowserBtn, Qt::LeftButton);
    std::vector<std::string> told;
    for (const MessageRequest& box : messages.shown) {
        told.push_back(box.text);
    }
    // The order counts as well: first the help page asked for by F1, then the gallery page. A
    // second box for either command would lengthen the list and fail the comparison.
    EXPECT_EQ(told, (std::vector<std::string>{NoProgramText(dir.file("help/1100.html")),
                                              NoProgramText(result.FirstPage())}));
}

// Qt's own dialogs, with the filters as written: the background picture's lists .jpg
// files under "Jpeg (*.JPEG)" and has every file besides; the presets' in either case.
TEST_F(Wizard, TheFileDialogsListWhatTheirFiltersName) {
    TempDir files;
    // The files are empty because only their names matter to the filters. e.txt matches none of
    // the first filters and must stay out of both lists.
    for (const char* name : {"a.jpg", "b.JPEG", "c.gif", "d.png", "e.txt", "f.HTMLPreset"}) {
        files.write(name, "");
    }
    struct Case {
        const char* opener; // a button, or the line edit whose browse action opens it
        QString title;
        QStringList filters;
        QStringList firstListed;
    };
    const Case cases[] = {
        {"BGPicEdit",
         "Hintergrundbild",
         {"Jpeg (*.JPEG)", "GIF (*.GIF)", "Portable Networks Graphics (*.PNG)", "Alle Dateien"},
         {"a.jpg", "b.JPEG"}},
        {"LoadPresetBtn", "HTML-Einstellungen laden", {"HTML-Einstellungen"}, {"f.HTMLPreset"}},
    };
    Open().qtFileDialogs = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        bool shown = false;
        // Has to be set up before the dialog is opened, as opening blocks until the dialog is
        // closed. The reject() at the end of the callback releases it.
        testing::WhenModal(
            [&](QWidget& modal) {
                auto* dialog = qobject_cast<QFileDialog*>(&modal);
                ASSERT_NE(dialog, nullptr);
                shown = true;
                EXPECT_EQ(dialog->windowTitle(), c.title);
                EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
                EXPECT_EQ(testing::ShownFilters(*dialog), c.filters);
                dialog->setDirectory(QString::fromStdString(files.path()));
                EXPECT_EQ(testing::ListedNames(*dialog, c.firstListed), c.firstListed);
                dialog->reject();
            },
            wizard.get());
        if (std::string(c.opener) == "BGPicEdit") {
            Page(1, 1);
            Child<QLineEdit>(*wizard, c.opener)->findChild<QAction*>("browse")->trigger();
        } else {
            Page(0);
            Click(c.opener);
        }
        // Without this check a button that opens nothing would pass, because the expectations
        // inside the callback would never run.
        EXPECT_TRUE(shown);
    }
}

TEST_F(Wizard, TheThumbnailDialogOffersItsSizesAndKeepsTheCompressionAtOnce) {
    Open();
    TThumbNailSizeDlg dialog(wizard->Controller());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    std::vector<QString> items;
    for (QAbstractButton* item : dialog.ThumbNailSizeGroup->buttons()) {
        items.push_back(item->text());
    }
    EXPECT_EQ(items, (std::vector<QString>{"60x60", "80x80", "100x100", "120x120", "Andere"}));
    // Button ids follow the order of the texts: 2 is 100x100 and 4 is "Andere". The choice follows
    // both fields, so raising only the height from 100 moves it from 2 back to 4.
    EXPECT_EQ(dialog.ThumbNailSizeGroup->checkedId(), 4);
    EXPECT_EQ(dialog.ThumbNailWidthEdit->value(), 60);
    QAbstractButton* hundred = dialog.ThumbNailSizeGroup->button(2);
    QTest::mouseClick(hundred, Qt::LeftButton, {}, QPoint(4, hundred->height() / 2));
    EXPECT_EQ(dialog.ThumbNailWidthEdit->value(), 100);
    EXPECT_EQ(dialog.ThumbNailHeightEdit->value(), 100);
    EXPECT_EQ(dialog.ThumbNailSizeGroup->checkedId(), 2);
    dialog.ThumbNailHeightEdit->setFocus();
    QTest::keyClick(dialog.ThumbNailHeightEdit, Qt::Key_Up);
    EXPECT_EQ(dialog.ThumbNailSizeGroup->checkedId(), 4);
    QTest::mouseClick(dialog.ShadowCheck, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(dialog.ShadowWidthEdit->isEnabled());
    EXPECT_FALSE(dialog.ShadowWidthLabel->isEnabled());

    wizard->newCompression = CompressionWord(77, false);
    QTest::mouseClick(dialog.SetupCompressionBtn, Qt::LeftButton);
    // Cancel drops the width of 100 and the switched-off shadow, so 60 and true remain in the
    // preset. The compression stays, because it was stored when its own dialog ended.
    QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
    const TMyHTMLPreset& p = wizard->Controller().FPreset;
    EXPECT_EQ(p.ThumbNailCompression, CompressionWord(77, false));
    EXPECT_EQ(p.ThumbNailWidth, 60);
    EXPECT_TRUE(p.ThumbNailShadow);

    // OK stores; a side without room beside the shadow is refused with its message.
    TThumbNailSizeDlg again(wizard->Controller());
    // The new dialog starts from the preset, where the shadow is still on, and a width of 5 leaves
    // no room beside it. The refusal must leave the dialog usable, so 90 is then accepted in the
    // same one.
    again.ThumbNailWidthEdit->setValue(5);
    EXPECT_FALSE(again.Controller().OKBtnClick());
    EXPECT_EQ(messages.shown.size(), 1u);
    again.ThumbNailWidthEdit->setValue(90);
    QTest::mouseClick(again.OKBtn, Qt::LeftButton);
    EXPECT_EQ(p.ThumbNailWidth, 90);
}

TEST_F(Wizard, TheNavigationDialogTestsEachFormat) {
    Open();
    // To pass, a format must contain the two characters %s and must also work with a single text.
    // "%%" yields a plain percent sign but has no %s, "%s%s" asks for a second text, and in "50%
    // <A" the lone percent sign is no valid placeholder.
    const struct {
        const char* format;
        bool passes;
    } formats[] = {
        {"[<A HREF=\"%s\">Voriges Bild</A>]", true},
        {"<A HREF=\"%s\">100%% weiter</A>", true},
        {"<A HREF=\"%0:s\">mit Index</A>", false},
        {"<A HREF=\"x\">ohne</A>", false},
        {"%s%s", false},
        {"<A HREF=\"%d\">Zahl</A>", false},
        {"%%", false},
        {"50% <A HREF=\"%s\">x</A>", false},
    };
    for (const auto& f : formats) {
        messages.shown.clear();
        THTMLFormatNavigationLinks dialog(wizard->Controller());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.NavCenterCheck, Qt::LeftButton, {}, QPoint(4, 4));
        dialog.NavNextEdit->setFocus();
        dialog.NavNextEdit->selectAll();
        QTest::keyClicks(dialog.NavNextEdit, QString::fromUtf8(f.format));
        // Enter presses neither button.
        QTest::keyClick(dialog.NavNextEdit, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        const TMyHTMLPreset& p = wizard->Controller().FPreset;
        EXPECT_EQ(!dialog.isVisible(), f.passes) << f.format;
        // The text is stored exactly when the test passes; after a refusal the preset keeps its
        // former link.
        EXPECT_EQ(p.NavNext == f.format, f.passes) << f.format;
        EXPECT_EQ(messages.shown.size(), f.passes ? 0u : 1u) << f.format;
        if (!f.passes) {
            EXPECT_TRUE(dialog.NavNextEdit->hasFocus()) << f.format;
            EXPECT_EQ(messages.shown[0].text, "Fehler im Format! Sie müssen sich an die genauen "
                                              "Formatierungsregeln halten!");
        }
        // The centring is kept before any test.
        EXPECT_EQ(p.NavCenter, true) << f.format;
        // Restores the starting state for the next format. If the centring stayed on, the next
        // click on its box would switch it off and the check above would fail.
        wizard->Controller().FPreset.NavCenter = false;
        wizard->Controller().FPreset.NavNext = "[<A HREF=\"%s\">Nächstes Bild</A>]";
    }
}

TEST_F(Wizard, EnterOrSpaceOnTheFirstPageGoesToTheNextPage) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        Open();
        // A widget has the application's focus only in an active window, so the test waits for
        // activation before it asks which one that is.
        wizard->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wizard.get()));
        EXPECT_EQ(QApplication::focusWidget(), wizard->NextBtn);
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(wizard->PageControl->currentIndex(), 1) << key;
        EXPECT_TRUE(wizard->isVisible()) << key;
    }
}

TEST_F(Wizard, TheSmallEditorIsAWindowOverTheWizardAndOverTheNavigationDialog) {
    Open();
    std::vector<QLineEdit*> edits;
    // The fields are recognised by their "editor" action, not by name, and are found on hidden
    // pages too. The count of six guards against the loop below passing because it found too few.
    for (QLineEdit* edit : wizard->findChildren<QLineEdit*>()) {
        for (QAction* action : edit->actions()) {
            if (action->objectName() == QLatin1String("editor")) {
                edits.push_back(edit);
            }
        }
    }
    EXPECT_EQ(edits.size(), 6u);
    for (QLineEdit* edit : edits) {
        // Set up before the key is pressed, because the editor is modal and the key press does not
        // return until OK has closed it.
        testing::WhenShownUnder<TEditorForm>(*wizard, [&](TEditorForm& form) {
            EXPECT_TRUE(form.isWindow());
            EXPECT_EQ(form.parentWidget(), wizard.get());
            EXPECT_EQ(QApplication::activeModalWidget(), &form);
            form.Editor->setPlainText(QStringLiteral("Neu"));
            form.OKBtn->click();
        });
        // Alt+Down presses the edit's button, as a click does.
        QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("Neu")) << edit->objectName().toStdString();
    }

    // Over the navigation dialog it belongs to that dialog: Esc closes the editor alone.
    bool seen = false;
    // Two modal windows are nested here: this callback runs while the navigation dialog is open,
    // and it prepares a second one for the editor above it. Each must be registered before the
    // action that opens its window.
    testing::WhenModalOf<THTMLFormatNavigationLinks>([&](THTMLFormatNavigationLinks& links) {
        const QString before = links.NavPrevEdit->text();
        testing::WhenShownUnder<TEditorForm>(links, [&](TEditorForm& form) {
            EXPECT_TRUE(form.isWindow());
            EXPECT_EQ(QApplication::activeModalWidget(), &form);
            form.Editor->setPlainText(QStringLiteral("verworfen"));
            QTest::keyClick(form.Editor, Qt::Key_Escape);
        });
        QTest::keyClick(links.NavPrevEdit, Qt::Key_Down, Qt::AltModifier);
        // Escape was sent to the editor's text field. It must end only that window and discard the
        // text, so the dialog beneath is still open with its old value.
        EXPECT_TRUE(links.isVisible());
        EXPECT_EQ(links.NavPrevEdit->text(), before);
        seen = true;
        // Closes the navigation dialog; otherwise the click that opened it would never return.
        links.Button2->click();
    });
    Page(1, 3);
    Click("NavigationLinkPrefsBtn");
    EXPECT_TRUE(seen);
}

TEST_F(Wizard, TheClosingQuestionOpensTheFirstPageAndEscIsNo) {
    RecordingHelp help;
    TGalleryResult result;
    result.Completed = true;
    result.FirstPicturePage = dir.file("out/html/p1.htm");
    // The second round has no overview page, so the picture page is the only one the result names.
    for (const std::string& overview : {dir.file("out/index.htm"), std::string()}) {
        result.OverviewPage = overview;
        THTMLExitDlg dialog(result);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        shell.opened.clear();
        QTest::mouseClick(dialog.StartBrowserBtn, Qt::LeftButton);
        EXPECT_EQ(shell.opened, std::vector<std::string>{result.FirstPage()});
        // Opening the browser does not answer the question: the dialog stays until Escape, which
        // counts as no.
        EXPECT_TRUE(dialog.isVisible());
        QTest::mouseClick(dialog.HelpBtn, Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // One help request from each of the two rounds. Unlike the opened pages, these are not cleared
    // in between.
    EXPECT_EQ(help.contexts, (std::vector<int>{1000, 1000}));
}

} // namespace
} // namespace vistrel
