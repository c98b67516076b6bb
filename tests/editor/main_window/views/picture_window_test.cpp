// The main window's picture commands on the real window offscreen: marks, keys and the
// comment of several pictures; the preview's pixels, texts and size; the pipette; files
// dropped on the list and the preview; drags out of the preview through a stand-in runner;
// moves in sort mode; opening in other programs, the full-size window and printing.
#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "editor/main_window/picture_commands.h"
#include "editor/main_window/print_picture.h"
#include "editor/main_window/show_full_size.h"
#include "editor/main_window/views/drag_data.h"
#include "engine/document/document.h"
#include "engine/settings/settings.h"
#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture.h"
#include "platform/qt/qt_shell_open.h"
#include "player/demo/picture_files.h"
#include "tests/editor/main_window/views/main_window_fixture.h"

namespace vistrel {
namespace {

using Names = std::vector<std::string>;

// The three colours differ in all three channels, so one pixel read from the preview tells the
// picture from its background. Tests that compare with Qt repeat the same numbers in a QColor.
const TColor Red = RGBColor(220, 30, 30);
const TColor Green = RGBColor(30, 200, 60);
const TColor Blue = RGBColor(20, 40, 210);

// One entry of a show: a solid picture of its size (none for 0 x 0) in the program folder.
struct Picture {
    // Not explicit, so a braced name alone makes an entry: {"a.bmp"} is a 32 x 24 red picture on
    // black without a comment.
    Picture(std::string Name, int32_t Width = 32, int32_t Height = 24, TColor Colour = Red,
            TColor Background = clBlack, std::string Comment = {})
        : name(std::move(Name)), width(Width), height(Height), colour(Colour),
          background(Background), comment(std::move(Comment)) {}
    std::string name;
    int32_t width;
    int32_t height;
    TColor colour;
    TColor background;
    std::string comment;
};

class FakeFullSize final : public ShowFullSize {
public:
    // Joins both names into one string, so a single comparison checks the picture and the show it
    // was opened from.
    void ShowPicture(const std::string& FileName, const std::string& ShowFileName) override {
        shown.push_back(FileName + " in " + ShowFileName);
    }
    Names shown;
};

class FakePrinter final : public PrintPicture {
public:
    void Print(TPicture& Picture) override {
        // The size is noted before the failure is thrown, so a failed print counts as well: one
        // success and two failures leave three entries.
        printed.push_back(std::to_string(Picture.Width()) + " x " +
                          std::to_string(Picture.Height()));
        if (fails == 1) {
            throw EOutOfMemory();
        }
        if (fails == 2) {
            throw std::bad_alloc();
        }
    }
    Names printed;
    // 0 prints, 1 throws EOutOfMemory and 2 throws std::bad_alloc. The value holds for each later
    // print until a test changes it.
    int fails = 0;
};

// What the stand-in runner saw of one drag.
struct Drag {
    // The fields are copies because the drag and its mime data are gone by the time a test looks
    // at them.
    Names formats;
    std::vector<QUrl> urls;
    QImage image;
    QSize pixmap;
    QPoint hotSpot;
    Qt::DropActions allowed;
    bool sortRow = false;
};

class PictureWindowTest : public testing::MainWindowFixture {
protected:
    PictureWindowTest() {
        form->Commands().Preview.FullSizeWindow = &fullSize;
        form->Commands().Preview.Printer = &printer;
        // Takes the place of the blocking QDrag::exec. It records the drag, lets the test act in
        // the middle of it and returns the action a target would have answered.
        form->RunDrag = [this](QDrag& drag, Qt::DropActions allowed) {
            const QMimeData& data = *drag.mimeData();
            drags.push_back({});
            Drag& d = drags.back();
            for (const QString& f : data.formats()) {
                d.formats.push_back(f.toStdString());
            }
            const QList<QUrl> urls = data.urls();
            d.urls.assign(urls.begin(), urls.end());
            // Data without an image gives an invalid variant, and the cast turns that into a null
            // QImage.
            d.image = qvariant_cast<QImage>(data.imageData());
            d.pixmap = drag.pixmap().size();
            d.hotSpot = drag.hotSpot();
            d.allowed = allowed;
            d.sortRow = IsOwnSortRow(data);
            // Runs before the answer is returned, so the window still counts its drag as running
            // and a test can send drop events meanwhile.
            if (duringDrag) {
                duringDrag(drag);
            }
            // Qt deletes a QDrag after its exec, which is not called here. The deletion is
            // deferred because the caller may still use the drag once this function has returned.
            drag.deleteLater();
            return answer;
        };
        ShowActive();
        // Counts the loads of the preview: one per action of the user.
        form->Controller().SetPicturePane(&countingPane);
    }
    // The counting pane is a member of this class and dies before the window, which belongs to the
    // base. The controller gets the window's own commands back so that it holds no dangling
    // pointer. The form can already be gone if a test closed it.
    ~PictureWindowTest() override {
        if (form) {
            form->Controller().SetPicturePane(&form->Commands());
        }
    }

    // Writes the picture files, saves a show that names them and opens it through the window. An
    // entry of width 0 gets no file but still goes into the show, which is how the tests make a
    // missing picture.
    void OpenShow(const std::vector<Picture>& pictures) {
        TVistrel show;
        for (const Picture& p : pictures) {
            if (p.width > 0) {
                SavePictureFile(testing::SolidBitmap(p.width, p.height, p.colour),
                                program.file(p.name));
            }
            TPicInfoObject entry;
            // The name is stored without a folder. Pictures and show lie in the same folder, where
            // the window has to find them.
            entry.FileName = p.name;
            entry.BgColor = p.background;
            entry.Comment = p.comment;
            show.Add(entry);
        }
        showFile = program.file("Bilder.vsq");
        // A failing ASSERT leaves this function but not the test that called it, so later failures
        // in that test may come from here.
        ASSERT_TRUE(show.SaveToFile(showFile));
        Open(showFile);
        ASSERT_EQ(List().Items().Count(), static_cast<int>(pictures.size()));
        // Item views put off their layout. Doing it now gives ItemRect real positions, which the
        // row clicks are computed from.
        List().doItemsLayout();
    }
    QPoint RowText(int row) {
        // A point 20 pixels right of the check column, where a click selects the row without
        // toggling its mark.
        return QPoint(List().GetCheckWidth() + 20, List().ItemRect(row).center().y());
    }
    QPoint RowMark(int row) {
        // The middle of the check column, where a click toggles the mark.
        return QPoint(List().GetCheckWidth() / 2, List().ItemRect(row).center().y());
    }
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(List().viewport(), Qt::LeftButton, modifiers, RowText(row));
    }
    TBitmap& Preview() { return form->PreviewImage->Picture.Bitmap(); }
    const TPicInfoObject& Entry(int row) { return *List().Items().GetItemData(row); }
    Names FileNames() {
        Names names;
        for (int row = 0; row < List().Items().Count(); ++row) {
            names.push_back(Entry(row).FileName);
        }
        return names;
    }
    // Builds the event by hand so that the point may lie outside the widget, as the pipette test
    // needs. The button is the one that changed, so a move passes NoButton, while held is the
    // state that goes with the event.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = {}) {
        QWidget* image = form->PreviewImage;
        QMouseEvent event(type, QPointF(at), image->mapToGlobal(QPointF(at)), button, held,
                          modifiers);
        QApplication::sendEvent(image, &event);
    }
    // Press, move and release on the preview.
    void DragPreview(QPoint from, QPoint to, Qt::MouseButtons held = Qt::LeftButton,
                     Qt::KeyboardModifiers modifiers = {}) {
        // The pressed button is derived from the held ones: left if it is among them, otherwise
        // right. With both held, the press is reported as a left one while the right is down too.
        const Qt::MouseButton button =
            held.testFlag(Qt::LeftButton) ? Qt::LeftButton : Qt::RightButton;
        Mouse(QEvent::MouseButtonPress, from, button, held, modifiers);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, held, modifiers);
        // Sent even when the move has started a drag, so a test also sees whether that release is
        // wrongly taken for a click.
        Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton, modifiers);
    }
    // Enter, move and drop; the action the target answered the drop with.
    Qt::DropAction Drop(QWidget* target, QPoint at, const QMimeData& data, Qt::DropActions possible,
                        Qt::KeyboardModifiers modifiers = {}) {
        // The three events are sent in the order Qt uses, but the drop follows even if enter or
        // move was refused. The target therefore has to refuse the drop itself.
        QDragEnterEvent enter(at, possible, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, possible, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(at), possible, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(target, &drop);
        // A drop event that nobody touched still carries a default action. Acceptance is asked
        // first, so that a refusal comes out as IgnoreAction.
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }
    std::string Abs(const std::string& name) { return program.file(name); }

    std::string showFile;
    FakeFullSize fullSize;
    FakePrinter printer;
    std::vector<Drag> drags;
    Qt::DropAction answer = Qt::IgnoreAction;
    // Optional work of a test inside the running drag. It stays set for the later drags of that
    // test.
    std::function<void(QDrag&)> duringDrag;
    // Opening a show and selecting rows add to it as well, so a test sets it to 0 just before the
    // step it measures.
    int loads = 0;
    // The window's picture side, counting the loads.
    struct CountingPane final : PicturePane {
        // Passes both calls on to the window's own commands, so the window behaves as usual while
        // PicListBoxClick is counted.
        explicit CountingPane(PictureWindowTest& Test) : test(Test) {}
        void PicListBoxClick() override {
            ++test.loads;
            test.form->Commands().PicListBoxClick();
        }
        void UpdatePictureControls() override { test.form->Commands().UpdatePictureControls(); }
        PictureWindowTest& test;
    } countingPane{*this};
};

TEST_F(PictureWindowTest, ARightClickCrossesAnUnselectedRowAndItsEntryOnly) {
    OpenShow({{"a.bmp"}, {"b.bmp"}, {"c.bmp"}});
    // Opening has selected row 0. The click goes to the mark of row 2, so the toggled row and the
    // current picture are different ones.
    QTest::mouseClick(List().viewport(), Qt::RightButton, {}, RowMark(2));
    EXPECT_FALSE(List().Items().GetChecked(2));
    EXPECT_FALSE(Entry(2).ShowImage);
    EXPECT_EQ(List().SelCount(), 1) << "the right button selects nothing";
    EXPECT_TRUE(List().Selected(0));
    EXPECT_TRUE(form->ShowImageCheck->isChecked()) << "the current picture is another";
    EXPECT_TRUE(form->PicListBoxPopUpMenu->isVisible());
    // The popup stays open after the click has returned. It is closed so that the next click does
    // not meet it.
    form->PicListBoxPopUpMenu->close();

    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, RowMark(0));
    EXPECT_FALSE(Entry(0).ShowImage);
    EXPECT_FALSE(form->ShowImageCheck->isChecked()) << "the current picture's box follows";
    EXPECT_FALSE(form->ZoomImageCheck->isEnabled());

    // Space with two selected toggles the focused row and its entry.
    ClickRow(1, Qt::ControlModifier);
    // The Ctrl click kept row 0 selected and moved the focus to row 1. Row 1 was ticked, so one
    // press of Space crosses it.
    QTest::keyClick(&List(), Qt::Key_Space);
    EXPECT_FALSE(List().Items().GetChecked(1));
    EXPECT_FALSE(Entry(1).ShowImage);
}

TEST_F(PictureWindowTest, InsertAndDeleteActOnlyInTheFocusedListAndNotOnRepeats) {
    OpenShow({{"a.bmp"}, {"b.bmp"}, {"c.bmp"}});
    // An empty file is enough here, since the test looks at the name and text of the new row and
    // not at its picture.
    program.write("neu.bmp", "");
    dialogs.pictures = {Abs("neu.bmp")};
    // With the focus in the memo, Delete and Insert belong to the text. The number of rows must
    // stay at three.
    form->CommentsMemo->setFocus();
    QTest::keyClick(form->CommentsMemo, Qt::Key_Delete);
    QTest::keyClick(form->CommentsMemo, Qt::Key_Insert);
    EXPECT_EQ(List().Items().Count(), 3);

    List().setFocus();
    // The last argument marks the event as an auto-repeat. While a key is held, Qt can report
    // releases between the repeats, and these must not delete a row each.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QString(), true);
    for (int i = 0; i < 3; ++i) {
        QApplication::sendEvent(&List(), &repeat);
    }
    EXPECT_EQ(List().Items().Count(), 3) << "a held key's repeats";
    // Clears what opening the show has counted, so the check below sees the one load caused by the
    // deletion.
    loads = 0;
    QTest::keyClick(&List(), Qt::Key_Delete);
    EXPECT_EQ(FileNames(), Names({"b.bmp", "c.bmp"}));
    EXPECT_EQ(loads, 1);
    QTest::keyClick(&List(), Qt::Key_Insert);
    // The new entry keeps the full path from the dialog, while those from the show keep their bare
    // names. The row's text shows just the file name after its number.
    EXPECT_EQ(FileNames(), Names({"b.bmp", "c.bmp", Abs("neu.bmp")}));
    EXPECT_EQ(List().Items().GetText(2), "3. neu.bmp");
}

TEST_F(PictureWindowTest, TwoSelectedPicturesKeepTheirCommentsUntilTypingSetsBoth) {
    OpenShow({{"a.bmp", 32, 24, Red, clBlack, "eins"}, {"b.bmp", 32, 24, Red, clBlack, "zwei"}});
    EXPECT_EQ(form->CommentsMemo->toPlainText(), "eins");
    // With two selected, the memo has no single comment to show and is emptied. That emptying goes
    // through the same memo the user types in and must not be written to the entries.
    ClickRow(1, Qt::ControlModifier);
    EXPECT_EQ(form->CommentsMemo->toPlainText(), "");
    EXPECT_EQ(Entry(0).Comment, "eins");
    EXPECT_EQ(Entry(1).Comment, "zwei");
    // Real key events, unlike the filling of the memo, count as an edit, and the text goes to both
    // selected entries.
    QTest::keyClicks(form->CommentsMemo, "neu");
    EXPECT_EQ(Entry(0).Comment, "neu");
    EXPECT_EQ(Entry(1).Comment, "neu");
    ClickRow(0);
    EXPECT_EQ(form->CommentsMemo->toPlainText(), "neu");
    // Filling the memo for another picture changed no comment.
    ClickRow(1);
    EXPECT_EQ(Entry(0).Comment, "neu");
}

TEST_F(PictureWindowTest, ThePreviewDrawsThePictureInItsPlaceOnItsBackground) {
    // Written here because its entry has width 0 in the show, for which OpenShow writes no file.
    // The picture is exactly eight times the preview in both directions, 1280 / 160 and 960 / 120.
    SavePictureFile(testing::SolidBitmap(1280, 960, Green), program.file("gross.jpg"));
    OpenShow({{"breit.bmp", 200, 100, Red, Blue},
              {"hoch.bmp", 100, 400, Green, Blue},
              {"fehlt.bmp", 0, 0},
              {"gross.jpg", 0, 0}});
    const auto at = [&](int32_t x, int32_t y) { return Preview().GetPixel(x, y); };
    ASSERT_EQ(Preview().Width(), 160);
    ASSERT_EQ(Preview().Height(), 120);
    EXPECT_EQ(form->ImageSizeLabel->text(), "200 x 100");
    // 200 x 100 is scaled by 160 / 200 = 0.8 to 160 x 80. That leaves (120 - 80) / 2 = 20 rows
    // above and below, so the picture covers rows 20 to 99, and rows 19 and 100 are background.
    EXPECT_EQ(at(0, 20), Red);
    EXPECT_EQ(at(159, 99), Red);
    EXPECT_EQ(at(0, 19), Blue);
    EXPECT_EQ(at(80, 100), Blue);
    EXPECT_EQ(form->BGColorPanel->palette().color(QPalette::Window), QColor(20, 40, 210));

    ClickRow(1);
    EXPECT_EQ(form->ImageSizeLabel->text(), "100 x 400");
    // 100 x 400 is scaled by 120 / 400 = 0.3 to 30 x 120. That leaves (160 - 30) / 2 = 65 columns
    // on each side, so the picture covers columns 65 to 94.
    EXPECT_EQ(at(65, 0), Green);
    EXPECT_EQ(at(94, 119), Green);
    EXPECT_EQ(at(64, 60), Blue);
    EXPECT_EQ(at(95, 60), Blue);

    // Without proportions the picture fills the whole 160 x 120, corners included. Row 1 is
    // already current, so row 0 is visited first to make the click on row 1 a real change.
    KeepPreviewProportions = false;
    ClickRow(0);
    ClickRow(1);
    EXPECT_EQ(at(0, 0), Green);
    EXPECT_EQ(at(159, 119), Green);

    ClickRow(2);
    EXPECT_EQ(form->ImageSizeLabel->text(), "");
    // This entry's background is the default black, so the white pixel comes from the error
    // picture.
    EXPECT_EQ(at(5, 60), clWhite) << "the error picture";

    ClickRow(3);
    EXPECT_EQ(form->ImageSizeLabel->text(), "1280 x 960") << "decoded reduced, named whole";
    // JPEG does not keep colours exactly, hence a tolerance of 8 instead of equality.
    EXPECT_NEAR(GetGValue(at(80, 60)), GetGValue(Green), 8);
    // The flag is global, so one left set would outlast this load.
    EXPECT_FALSE(JPEGPreviewMode);

    // No single picture, and the preview switched off: a text, and no size.
    const auto dark = [&] {
        // Counts the dark pixels along the middle row. The number serves as a rough fingerprint of
        // the text drawn there.
        int count = 0;
        for (int32_t x = 0; x < 160; ++x) {
            count += GetRValue(at(x, 60)) < 128 ? 1 : 0;
        }
        return count;
    };
    // Row 3 stays selected, so two pictures are selected and the preview shows a text instead of
    // either.
    ClickRow(1, Qt::ControlModifier);
    EXPECT_EQ(form->ImageSizeLabel->text(), "");
    const int none = dark();
    EXPECT_GT(none, 0);
    EXPECT_EQ(at(0, 0), clWhite);
    ShowPreview = false;
    ClickRow(0);
    EXPECT_EQ(form->ImageSizeLabel->text(), "");
    EXPECT_GT(dark(), 0);
    // The two texts are told apart by their counts of dark pixels, without reading them.
    EXPECT_NE(dark(), none) << "\"Vorschau ausgeschaltet\" is another text";
    EXPECT_TRUE(form->PreviewImage->isVisible());
}

TEST_F(PictureWindowTest, ThePipetteTakesThePixelAndItsEdgesWithoutRedrawing) {
    OpenShow({{"breit.bmp", 200, 100, Red, Blue}, {"b.bmp"}});
    // The picture covers rows 20 to 99 of the preview, so (10, 50) lies in the red part and the
    // background becomes red.
    Mouse(QEvent::MouseButtonPress, {10, 50}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(Entry(0).BgColor, Red);
    EXPECT_EQ(form->BGColorPanel->palette().color(QPalette::Window), QColor(220, 30, 30));
    // The entry's background is red by now, but the preview keeps its blue strip. A redraw would
    // colour the strip red, and the next pick at the edge could no longer find blue.
    EXPECT_EQ(Preview().GetPixel(0, 0), Blue) << "not redrawn";
    // A point outside is moved to the nearest edge pixel: (-5, -7) becomes (0, 0), which is in the
    // blue strip.
    Mouse(QEvent::MouseMove, {-5, -7}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(Entry(0).BgColor, Blue);
    // Cursors cannot be compared by their looks, so the cache keys tell whether both use the same
    // pixmap.
    EXPECT_TRUE(form->PreviewImage->cursor().pixmap().cacheKey() ==
                form->PipetteCursor.pixmap().cacheKey());
    // (500, 60) becomes (159, 60), the right edge of the picture, which is red.
    Mouse(QEvent::MouseMove, {500, 60}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(Entry(0).BgColor, Red);
    Mouse(QEvent::MouseButtonRelease, {500, 60}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    EXPECT_TRUE(fullSize.shown.empty()) << "with Shift a click only picks";
    EXPECT_EQ(Entry(1).BgColor, clBlack);

    // Without a single picture nothing is picked.
    ClickRow(1, Qt::ControlModifier);
    // Two pictures are selected and the preview shows a text. Neither entry may take a colour from
    // it.
    Mouse(QEvent::MouseButtonPress, {80, 60}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(Entry(0).BgColor, Red);
    EXPECT_EQ(Entry(1).BgColor, clBlack);
}

TEST_F(PictureWindowTest, DroppedFilesAreAnsweredAtOnceAndAskedAboutAfterwards) {
    OpenShow({{"a.bmp"}});
    // The folder really exists, while b.jpg and c.txt are not written at all. The drop has to
    // manage with their names.
    std::filesystem::create_directory(program.file("Ordner"));
    const auto files = [&](const std::vector<QUrl>& urls, const QByteArray& marker = {}) {
        // Starts from the editor's own drag data and replaces its addresses. Without a marker the
        // process format is removed, as in a drag from a foreign program; with one, the data
        // claims to come from the process given.
        auto data = FileNamesDragData({});
        data->setUrls(QList<QUrl>(urls.begin(), urls.end()));
        if (marker.isEmpty()) {
            data->removeFormat(QStringLiteral("application/x-vistrel-editor-process"));
        } else {
            data->setData(QStringLiteral("application/x-vistrel-editor-process"), marker);
        }
        return data;
    };
    const QUrl picture = QUrl::fromLocalFile(QString::fromStdString(Abs("b.jpg")));
    const QUrl folder = QUrl::fromLocalFile(QString::fromStdString(Abs("Ordner")));
    const QUrl text = QUrl::fromLocalFile(QString::fromStdString(Abs("c.txt")));
    const QUrl web(QStringLiteral("http://example.org/d.jpg"));
    const Qt::DropActions copyMove = Qt::CopyAction | Qt::MoveAction;
    QWidget* list = List().viewport();
    QWidget* panel = form->PreviewImagePanel;
    // Lies inside both targets, so the same point serves the list and the panel.
    const QPoint inside(20, 20);

    struct Case {
        // One drop: what is offered, the action the target must answer with, and the names that
        // must stand after a.bmp once the events are processed.
        const char* what;
        QWidget* target;
        std::unique_ptr<QMimeData> data;
        Qt::DropActions possible;
        Qt::KeyboardModifiers modifiers;
        Qt::DropAction answered;
        Names added;
    };
    auto plain = std::make_unique<QMimeData>();
    // Text that looks like a path is still no address, so it must add nothing.
    plain->setText(QStringLiteral("/etc/passwd"));
    Case cases[] = {
        {"files in order, folder and text asked about",
         list,
         files({picture, folder, text, web}),
         copyMove,
         {},
         Qt::CopyAction,
         {Abs("b.jpg"), Abs("Ordner"), Abs("c.txt")}},
        {"an http address only", list, files({web}), copyMove, {}, Qt::IgnoreAction, {}},
        {"nothing local", panel, std::move(plain), copyMove, {}, Qt::IgnoreAction, {}},
        {"a foreign move is taken as a copy",
         list,
         files({picture}),
         copyMove,
         Qt::ShiftModifier,
         Qt::CopyAction,
         {Abs("b.jpg")}},
        {"another editor keeps the move",
         panel,
         files({picture}, "1"),
         copyMove,
         Qt::ShiftModifier,
         Qt::MoveAction,
         {Abs("b.jpg")}},
        {"this editor's own marker is no other editor",
         list,
         files({picture}, QByteArray::number(static_cast<qint64>(getpid()))),
         copyMove,
         Qt::ShiftModifier,
         Qt::CopyAction,
         {Abs("b.jpg")}},
        {"the panel takes a link",
         panel,
         files({picture}),
         Qt::LinkAction,
         {},
         Qt::LinkAction,
         {Abs("b.jpg")}},
        {"the list takes no link",
         list,
         files({picture}),
         Qt::LinkAction,
         {},
         Qt::IgnoreAction,
         {}},
    };
    DoublePicsCheck = false;
    for (Case& c : cases) {
        while (List().Items().Count() > 1) {
            // Deletes row 1 again and again, since the rows below move up. Row 0 with a.bmp stays,
            // so each case starts from the same list.
            List().Items().DeleteString(1);
        }
        messages.shown.clear();
        // Two answers are enough for the first case, which asks about a folder and a text file.
        // Setting them anew drops what an earlier case left unused.
        messages.answers = {mrYes, mrYes};
        EXPECT_EQ(Drop(c.target, inside, *c.data, c.possible, c.modifiers), c.answered) << c.what;
        // A box inside the drop would keep the program the files come from waiting for the user's
        // answer. So the drop is answered first and nothing is shown or added yet.
        EXPECT_TRUE(messages.shown.empty()) << c.what << ": no box inside the drop";
        EXPECT_EQ(List().Items().Count(), 1) << c.what;
        // Runs the work the drop has put off: the questions and the adding of the files.
        QCoreApplication::processEvents();
        Names added = FileNames();
        // Takes away a.bmp, which was there before the drop.
        added.erase(added.begin());
        EXPECT_EQ(added, c.added) << c.what;
    }

    // The questions of the first case: the folder and the text file.
    while (List().Items().Count() > 1) {
        List().Items().DeleteString(1);
    }
    // No for the folder and Yes for the text file, in the order they were dropped.
    messages.answers = {mrNo, mrYes};
    // The mime data is a temporary that ends with this statement. The names must have been taken
    // out of it by then, because the files are added by the processEvents below.
    Drop(list, inside, *files({folder, text}), copyMove);
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_NE(messages.shown[0].text.find(Abs("Ordner")), std::string::npos);
    EXPECT_EQ(FileNames(), Names({"a.bmp", Abs("c.txt")}));

    // While a drag out of the preview runs, neither target takes anything.
    std::vector<Qt::DropAction> during;
    duringDrag = [&](QDrag&) {
        during.push_back(Drop(list, inside, *files({picture}), copyMove));
        during.push_back(Drop(panel, inside, *files({picture}), copyMove));
    };
    ClickRow(0);
    DragPreview({20, 20}, {40, 20});
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(during, std::vector<Qt::DropAction>({Qt::IgnoreAction, Qt::IgnoreAction}));
    QCoreApplication::processEvents();
    // Still a.bmp and c.txt: the refused drops have not left anything to be added later either.
    EXPECT_EQ(List().Items().Count(), 2);
}

TEST_F(PictureWindowTest, ADragStartsTenPixelsAwayWithOneButtonAloneOncePerPress) {
    OpenShow({{"a.bmp"}, {"b.bmp"}});
    struct Case {
        QPoint to;
        Qt::MouseButtons held;
        Qt::KeyboardModifiers modifiers;
        bool drags;
    };
    // The press is at (50, 50). A distance of 9 on one axis starts nothing and 10 does. (41, 41)
    // is 9 away on both axes, about 12.7 in a straight line, and still starts nothing: each axis
    // counts by itself.
    const Case cases[] = {
        {{59, 50}, Qt::LeftButton, {}, false},
        {{50, 59}, Qt::LeftButton, {}, false},
        {{41, 41}, Qt::LeftButton, {}, false},
        {{60, 50}, Qt::LeftButton, {}, true},
        {{50, 40}, Qt::RightButton, {}, true},
        {{30, 50}, Qt::LeftButton | Qt::RightButton, {}, false},
        {{30, 50}, Qt::LeftButton, Qt::ControlModifier, false},
        {{30, 50}, Qt::LeftButton, Qt::AltModifier, false},
    };
    for (const Case& c : cases) {
        drags.clear();
        DragPreview({50, 50}, c.to, c.held, c.modifiers);
        EXPECT_EQ(drags.size(), c.drags ? 1u : 0u) << c.to.x() << "," << c.to.y();
    }
    // Two of the eight cases drag. The releases of the other six open the full-size window, also
    // those with both buttons, Ctrl or Alt.
    EXPECT_EQ(fullSize.shown.size(), 6u) << "clicks without a drag";

    // One drag per press, and the release that ends it opens nothing.
    drags.clear();
    fullSize.shown.clear();
    Mouse(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    // 20 pixels away, so the drag starts here. The next move is farther still but belongs to the
    // same press and must not start a second one.
    Mouse(QEvent::MouseMove, {70, 50}, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {90, 50}, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {90, 50}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(drags.size(), 1u);
    EXPECT_TRUE(fullSize.shown.empty());
    // A new press ends the state the drag left behind, so a plain click opens the picture again.
    QTest::mouseClick(form->PreviewImage, Qt::LeftButton, {}, {30, 30});
    EXPECT_EQ(fullSize.shown, Names({"a.bmp in " + showFile}));
}

TEST_F(PictureWindowTest, TheSettingsChooseNamesOrThePictureAndTheDragCarriesThem) {
    OpenShow({{"a.bmp", 64, 48, Green}, {"fehlt.bmp", 0, 0}, {"b.bmp"}});
    struct Case {
        bool dragFilenames;
        bool manyUseFilenames;
        // The first row is clicked plainly, which drops the earlier selection. The others are
        // added with Ctrl.
        std::vector<int> selected;
        const char* kind; // "names", "bitmap" or "none"
    };
    const Case cases[] = {
        {true, true, {0}, "names"},     {true, false, {0}, "names"},
        {true, true, {0, 2}, "names"},  {true, false, {0, 2}, "names"},
        {false, true, {0}, "bitmap"},   {false, false, {0}, "bitmap"},
        {false, true, {0, 2}, "names"}, {false, false, {0, 2}, "none"},
        {false, false, {1}, "none"}, // an unreadable picture starts no drag
        {true, false, {1}, "none"},  // nor a name that does not resolve
    };
    for (const Case& c : cases) {
        DragFilenames = c.dragFilenames;
        DragManyPicsUseFilenames = c.manyUseFilenames;
        ClickRow(c.selected[0]);
        for (size_t i = 1; i < c.selected.size(); ++i) {
            ClickRow(c.selected[i], Qt::ControlModifier);
        }
        drags.clear();
        // 20 pixels straight down, well beyond the distance a drag needs.
        DragPreview({20, 20}, {20, 40});
        const std::string what = std::string(c.kind) + " " + std::to_string(c.selected.size());
        if (std::string(c.kind) == "none") {
            EXPECT_TRUE(drags.empty()) << what;
            continue;
        }
        ASSERT_EQ(drags.size(), 1u) << what;
        const Drag& d = drags[0];
        if (std::string(c.kind) == "bitmap") {
            // No link is offered here, since the drag carries pixels and no file to link to.
            EXPECT_EQ(d.allowed, Qt::CopyAction | Qt::MoveAction);
            EXPECT_TRUE(d.urls.empty());
            // The picture travels in its own size of 64 x 48, while the pixmap at the pointer is
            // the preview of 160 x 120, held at its centre.
            ASSERT_EQ(d.image.size(), QSize(64, 48)) << what;
            EXPECT_EQ(d.image.pixelColor(10, 10), QColor(30, 200, 60));
            EXPECT_EQ(d.pixmap, QSize(160, 120));
            EXPECT_EQ(d.hotSpot, QPoint(80, 60));
            continue;
        }
        EXPECT_EQ(d.allowed, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
        // The show stores bare names, but another program needs the full path, so the names are
        // resolved for the drag.
        std::vector<QUrl> expected = {QUrl::fromLocalFile(QString::fromStdString(Abs("a.bmp")))};
        if (c.selected.size() == 2) {
            expected.push_back(QUrl::fromLocalFile(QString::fromStdString(Abs("b.bmp"))));
            // The count of names floats above the pointer.
            EXPECT_GT(d.pixmap.width(), 20) << what;
            // The hot spot is centred across and lies 16 pixels below the pixmap. The count
            // therefore floats with its lower edge 16 pixels above the pointer.
            EXPECT_EQ(d.hotSpot, QPoint(d.pixmap.width() / 2, d.pixmap.height() + 16));
        } else {
            EXPECT_EQ(d.pixmap, QSize(160, 120));
        }
        EXPECT_EQ(d.urls, expected) << what;
        EXPECT_NE(std::find(d.formats.begin(), d.formats.end(), "text/uri-list"), d.formats.end());
        // Without the sort type, a list in sort mode cannot take these files for one of its own
        // rows.
        EXPECT_FALSE(d.sortRow);
    }
    // The missing name selected with the others stays out of the drag.
    DragFilenames = true;
    ClickRow(0);
    ClickRow(1, Qt::ControlModifier);
    drags.clear();
    DragPreview({20, 20}, {20, 40});
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].urls.size(), 1u);
}

TEST_F(PictureWindowTest, OnlyAMoveRemovesAndOnlyTheRowsItDragged) {
    const std::vector<Picture> show = {{"a.bmp"}, {"fehlt.bmp", 0, 0}, {"b.bmp"}, {"c.bmp"}};
    struct Case {
        bool fileNames;
        Qt::DropAction answer;
        Names left;
    };
    // With file names, rows 0 to 2 are selected. Row 1 has no file and does not travel, so a move
    // removes a.bmp and b.bmp and leaves fehlt.bmp, although it was selected. The last case drags
    // the pixels of one picture, and even a move removes nothing.
    const Case cases[] = {
        {true, Qt::MoveAction, {"fehlt.bmp", "c.bmp"}},
        {true, Qt::TargetMoveAction, {"fehlt.bmp", "c.bmp"}},
        {true, Qt::CopyAction, {"a.bmp", "fehlt.bmp", "b.bmp", "c.bmp"}},
        {true, Qt::LinkAction, {"a.bmp", "fehlt.bmp", "b.bmp", "c.bmp"}},
        {true, Qt::IgnoreAction, {"a.bmp", "fehlt.bmp", "b.bmp", "c.bmp"}},
        {false, Qt::MoveAction, {"a.bmp", "fehlt.bmp", "b.bmp", "c.bmp"}},
    };
    for (const Case& c : cases) {
        // Opened anew for each case, because a move has taken rows out of the list.
        OpenShow(show);
        DragFilenames = c.fileNames;
        if (c.fileNames) {
            ClickRow(1, Qt::ControlModifier);
            ClickRow(2, Qt::ControlModifier);
        }
        answer = c.answer;
        drags.clear();
        DragPreview({20, 20}, {20, 40});
        EXPECT_EQ(drags.size(), 1u);
        EXPECT_EQ(FileNames(), c.left) << c.answer;
        // The rows left must be numbered anew: after a move "4. c.bmp" becomes "2. c.bmp".
        for (int row = 0; row < List().Items().Count(); ++row) {
            EXPECT_EQ(List().Items().GetText(row),
                      std::to_string(row + 1) + ". " + c.left[static_cast<size_t>(row)]);
        }
    }
}

TEST_F(PictureWindowTest, SortModeMovesARowDroppedOnAnotherWithItsLineOnTheWay) {
    OpenShow({{"p0.bmp"}, {"p1.bmp"}, {"p2.bmp"}, {"p3.bmp"}, {"p4.bmp"}});
    form->SortModeBtn->click();
    ASSERT_TRUE(form->SortMode->isChecked());
    EXPECT_FALSE(List().MultiSelect());
    EXPECT_EQ(List().ItemIndex(), 0);

    // The drag starts from the list itself, and carries only the list's own type.
    QWidget* viewport = List().viewport();
    std::optional<QImage> shot;
    // Plays the target inside the running drag. It uses the drag's own mime data, which the list
    // recognises as a row of this editor.
    duringDrag = [&](QDrag& drag) {
        const QMimeData& row = *drag.mimeData();
        QDragEnterEvent enter(RowText(0), Qt::MoveAction, &row, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent over(RowText(3), Qt::MoveAction, &row, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &over);
        EXPECT_TRUE(over.isAccepted());
        // Taken between move and drop, the only time the line is visible.
        shot = viewport->grab().toImage();
        QDropEvent drop(QPointF(RowText(3)), Qt::MoveAction, &row, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &drop);
        EXPECT_TRUE(drop.isAccepted());
    };
    QTest::mousePress(viewport, Qt::LeftButton, {}, RowText(0));
    // Set after the press, so that the press's own selection is not counted.
    loads = 0;
    // 30 pixels are beyond Qt's usual distance for starting a drag.
    const QPoint away = RowText(0) + QPoint(0, 30);
    // The first move makes the list dragging, the next one far enough starts the drag.
    for (int i = 0; i < 2; ++i) {
        QMouseEvent move(QEvent::MouseMove, QPointF(away), viewport->mapToGlobal(QPointF(away)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, away);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_TRUE(drags[0].sortRow);
    EXPECT_EQ(drags[0].formats.size(), 1u);
    // p0 is taken out of row 0, which moves the others up, and put back at row 3, behind p3. A row
    // dragged down ends up at the index it was dropped on.
    EXPECT_EQ(FileNames(), Names({"p1.bmp", "p2.bmp", "p3.bmp", "p0.bmp", "p4.bmp"}));
    EXPECT_EQ(List().ItemIndex(), 3);
    EXPECT_EQ(form->ImageSizeLabel->text(), "32 x 24");
    EXPECT_EQ(loads, 1) << "the drop's own selection loads nothing more";
    ASSERT_TRUE(shot.has_value());
    // The grabbed image can have more pixels than the widget has units on a scaled screen. The
    // row's bottom is converted by the ratio of the heights; without scaling it stays the same.
    const int line = List().ItemRect(3).bottom() * shot->height() / viewport->height();
    EXPECT_EQ(shot->pixelColor(shot->width() / 2, line), QColor(Qt::black));
    EXPECT_EQ(List().DropLine(), -1) << "gone with the drop";

    // A row of another editor is refused, files are still taken.
    auto foreign = SortRowDragData();
    // The type stays that of a sort row and just its content changes, so the list has to look at
    // the content to refuse it.
    foreign->setData(foreign->formats().front(), "fremd");
    EXPECT_EQ(Drop(viewport, RowText(1), *foreign, Qt::MoveAction), Qt::IgnoreAction);
    EXPECT_EQ(FileNames(), Names({"p1.bmp", "p2.bmp", "p3.bmp", "p0.bmp", "p4.bmp"}));
    EXPECT_EQ(Drop(viewport, RowText(1), *SortRowDragData(), Qt::MoveAction), Qt::MoveAction);
    // The current row, p0 at index 3, moved up to row 1. p1 stays above it, and p2 and p3 move
    // down by one.
    EXPECT_EQ(FileNames(), Names({"p1.bmp", "p0.bmp", "p2.bmp", "p3.bmp", "p4.bmp"}));
}

TEST_F(PictureWindowTest, OpeningHandsTheSelectedPicturesToTheShellsRuleAndEnterStaysOut) {
    for (const char* name : {"x.sh", "x.desktop", "programm"}) {
        program.write(name, "#!/bin/sh\n");
        // Executable on purpose: a script, a starter and a file without an extension, each of
        // which the system could run instead of show.
        std::filesystem::permissions(program.file(name), std::filesystem::perms(0755));
    }
    // A folder with the name of a picture, so its extension alone would let it pass.
    std::filesystem::create_directory(program.file("a.jpg"));
    OpenShow({{"b.bmp"},
              {"x.sh", 0, 0},
              {"x.desktop", 0, 0},
              {"programm", 0, 0},
              {"a.jpg", 0, 0},
              {"fehlt.bmp", 0, 0},
              {"c.bmp"}});
    // The recording shell decides by the real rule: an empty target means the name is refused.
    shell.admits = [](const std::string& name) { return !ShellOpenTarget(name, {}).isEmpty(); };
    int activated = 0;
    // Qt's views report Return as an activation. Counting it shows that the key is used up by the
    // command and does not reach the list as well.
    QObject::connect(&List(), &QAbstractItemView::activated, [&] { ++activated; });
    form->MarkAllPics->trigger();
    List().setFocus();
    QTest::keyClick(&List(), Qt::Key_Return);
    EXPECT_EQ(shell.opened, Names({Abs("b.bmp"), Abs("c.bmp")}));
    // The folder a.jpg and the missing fehlt.bmp are neither opened nor refused: they are sorted
    // out before the shell is asked.
    EXPECT_EQ(shell.refused, Names({Abs("x.sh"), Abs("x.desktop"), Abs("programm")}));
    EXPECT_EQ(activated, 0);
    EXPECT_EQ(List().Items().Count(), 7);
    QTest::keyClick(&List(), Qt::Key_End);
    EXPECT_EQ(List().ItemIndex(), 6) << "other keys reach the list";

    shell.opened.clear();
    ClickRow(6);
    // The menu command opens the selected row 6, then the double click selects and opens row 0,
    // hence c.bmp before b.bmp.
    form->StartApp1->trigger();
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, RowText(0));
    EXPECT_EQ(shell.opened, Names({Abs("c.bmp"), Abs("b.bmp")}));
}

TEST_F(PictureWindowTest, TheFullSizeWindowAndThePrinterGetTheOneSelectedPicture) {
    OpenShow({{"a.bmp", 64, 48}, {"fehlt.bmp", 0, 0}, {"b.bmp"}});
    List().SetItemIndex(2); // focused, the selection elsewhere
    // A right click on the preview opens the full size just as a left one does. It takes the
    // selected a.bmp and not the focused b.bmp.
    QTest::mouseClick(form->PreviewImage, Qt::RightButton, {}, {30, 30});
    EXPECT_EQ(fullSize.shown, Names({"a.bmp in " + showFile}));
    QTest::keyClick(form, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printer.printed, Names({"64 x 48"}));
    // Both kinds of memory failure, the platform layer's own and the standard one, must end in the
    // same message.
    printer.fails = 1;
    QTest::keyClick(form, Qt::Key_P, Qt::ControlModifier);
    printer.fails = 2;
    QTest::keyClick(form, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Zu wenig Arbeitsspeicher!");
    EXPECT_EQ(messages.shown[1].text, "Zu wenig Arbeitsspeicher!");

    messages.shown.clear();
    ClickRow(1);
    QTest::keyClick(form, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Fehler beim Laden des Bildes!");
    // Still the one print and the two failures from above: a picture that cannot be loaded does
    // not reach the printer.
    EXPECT_EQ(printer.printed.size(), 3u);

    ClickRow(2, Qt::ControlModifier);
    fullSize.shown.clear();
    QTest::mouseClick(form->PreviewImage, Qt::LeftButton, {}, {30, 30});
    // Called directly, because with two selected the menu command and its shortcut are disabled.
    // The method has to refuse by itself.
    form->Commands().Preview.PrintPictureClick();
    EXPECT_TRUE(fullSize.shown.empty()) << "two selected";
    EXPECT_EQ(printer.printed.size(), 3u);
}

TEST_F(PictureWindowTest, ThePointerOverARowShowsItsStoredNameInTheStatusBar) {
    OpenShow({{"a.bmp"}, {"b.bmp"}});
    QTest::mouseMove(List().viewport(), RowText(1));
    EXPECT_EQ(form->statusBar()->currentMessage(), "b.bmp");
    // Two pixels above the lower edge, below both rows. Leaving the rows must clear the name.
    QTest::mouseMove(List().viewport(), QPoint(20, List().viewport()->height() - 2));
    EXPECT_EQ(form->statusBar()->currentMessage(), "");

    // A press on empty space clears the selection and the preview with it.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {},
                      QPoint(20, List().viewport()->height() - 2));
    EXPECT_EQ(List().SelCount(), 0);
    EXPECT_EQ(form->ImageSizeLabel->text(), "");
    EXPECT_FALSE(form->ShowImageCheck->isEnabled());
}

} // namespace
} // namespace vistrel
