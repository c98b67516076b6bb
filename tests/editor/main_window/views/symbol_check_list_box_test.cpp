/*
 * Drives a check list box with simulated mouse and key events and with calls from code, then
 * compares mark states, selection, focus, callbacks and pixels with expected values. Most tests
 * start from one small fixture, which shows a real window and lays out its rows, since row
 * rectangles and grabbed pixels mean nothing before that. Marks are plain coloured squares, so a
 * single pixel tells which picture was drawn. Pixels come either from a fresh rendering of the
 * viewport or from the screen, and the second way needs the event loop to run first so that
 * pending repaints are done. The widgets and pixmaps need a QApplication that exists before a test
 * body starts.
 */
#include "editor/main_window/views/symbol_check_list_box.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "editor/main_window/views/qt_picture_list.h"
#include "engine/views/image_control.h"

namespace vistrel {
namespace {

// The two colours are compared exactly in most pixel tests, so marks must be drawn unscaled and
// without smoothing.
const QColor TickColor(0, 160, 0);
const QColor CrossColor(200, 0, 0);

// A mark of 16 x 16 pixels: its colour with a transparent frame of `frame` pixels.
QPixmap Mark(const QColor& colour, int frame) {
    // The format has an alpha channel, and the fill is needed because a new QImage starts with
    // undefined pixels.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The painter is a temporary that ends with this statement, so the image is no longer being
    // painted on when it is converted. With a frame of 2 the square is 12 pixels wide and covers
    // pixels 2 to 13; with 0 it fills the picture.
    QPainter(&image).fillRect(frame, frame, 16 - 2 * frame, 16 - 2 * frame, colour);
    return QPixmap::fromImage(image);
}

// Three pictures: tick, cross, tick; the first selected and focused, multi-selection.
struct PictureList {
    explicit PictureList(int frame = 0) : symbols(16, 16) {
        // The order matters: the first picture is drawn for a checked row and the second for an
        // unchecked one. A grayed row finds no third picture.
        symbols.Images = {Mark(TickColor, frame), Mark(CrossColor, frame)};
        list.resize(220, 140);
        list.SetImages(&symbols);
        list.SetMultiSelect(true);
        for (const bool shown : {true, false, true}) {
            auto entry = std::make_unique<TPicInfoObject>();
            // The starting mark comes from the entry, so the rows begin as checked, unchecked,
            // checked.
            entry->ShowImage = shown;
            // Read before the insertion, the count is the index of the new row; its text counts
            // from 1, so row 0 reads "1. Bild.jpg". The list takes over the entry.
            const int row = list.Items().Count();
            list.Items().AddObject(std::to_string(row + 1) + ". Bild.jpg", std::move(entry));
        }
        // Focus and selection are set separately, because in multi-selection a row can have the
        // one without the other.
        list.SetItemIndex(0);
        list.SetSelected(0, true);
        list.show();
        // A fatal ASSERT cannot be used in a constructor, so a window that fails to appear is
        // recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
        // Lays the rows out at once instead of at the next event, so that ItemRect can be used
        // straight after construction.
        list.doItemsLayout();
    }

    // Each call also checks that the flag in every entry agrees with the mark of its row, so
    // comparing the states tests both sides of that link.
    std::vector<TCheckBoxState> States() const {
        std::vector<TCheckBoxState> states;
        for (int row = 0; row < list.Items().Count(); ++row) {
            states.push_back(list.Items().GetState(row));
            EXPECT_EQ(list.Items().GetItemData(row)->ShowImage, list.Items().GetChecked(row));
        }
        return states;
    }
    std::vector<int> SelectedRows() const {
        std::vector<int> rows;
        for (int row = 0; row < list.Items().Count(); ++row) {
            if (list.Selected(row)) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    // The middle of a row's mark column or of its text; row -1 is below the last row.
    QPoint At(int row, bool mark) const {
        // The fixture has three rows, so row 2 is the last; 40 pixels below its middle is past its
        // end as long as a row is lower than 80 pixels.
        const QRect rect = row >= 0 ? list.ItemRect(row) : list.ItemRect(2).translated(0, 40);
        return QPoint(mark ? list.GetCheckWidth() / 2 : list.GetCheckWidth() + 30,
                      rect.center().y());
    }
    // Renders the viewport anew, so it shows what painting would give now, even if the window
    // itself was not repainted. Its coordinates are those of ItemRect.
    QImage Screen() const { return list.viewport()->grab().toImage(); }

    // Declared before the list and so destroyed after it, because the list is given this object's
    // address.
    TImageList symbols;
    TSymbolCheckListBox list;
};

constexpr auto U = cbUnchecked;
constexpr auto C = cbChecked;
constexpr auto G = cbGrayed;

// The order of events is tested through a count: OnMouseDown notes how many toggles have been
// reported so far. A 1 at the first press means the mark had already changed when the handler ran;
// a 0 means that the press toggled nothing.
TEST(TSymbolCheckListBox, PressesToggleBeforeTheListsOwnHandlingAndOnMouseDown) {
    enum class Action { Click, DoubleClick, Space };
    struct Case {
        const char* name;
        Action action;
        Qt::MouseButton button;
        int row;
        bool mark;
        bool allowGrayed;
        std::vector<TCheckBoxState> states;
        // Rows reported by OnClickCheck, in order and with repeats: two presses on the mark of row
        // 1 give {1, 1}.
        std::vector<int> toggled;
        // How many toggles OnMouseDown saw at each press.
        std::vector<size_t> togglesAtMouseDown;
        // Without a value the selection is not compared, as in the space cases; an empty list
        // would demand that no row is selected.
        std::optional<std::vector<int>> selected;
        // A value of -1 leaves the count of clicks unchecked.
        int clicks;
        int doubleClicks;
    };
    const auto L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
    const auto Click = Action::Click, Double = Action::DoubleClick, Space = Action::Space;
    // All cases start from checked, unchecked, checked with row 0 selected. A double click on the
    // mark of row 1 toggles it on and off again, so the states end as they began, with counts 1
    // and 2 at the presses, and OnDblClick stays silent. Right and middle presses toggle too but
    // leave the selection on row 0. With grayed allowed, an unchecked mark turns grayed and a
    // checked one unchecked.
    const Case cases[] = {
        {"left on a mark", Click, L, 1, true, false, {C, C, C}, {1}, {1}, {{1}}, 1, 0},
        {"right on a mark", Click, R, 1, true, false, {C, C, C}, {1}, {1}, {{0}}, 0, 0},
        {"middle on a mark", Click, M, 2, true, false, {C, U, U}, {2}, {1}, {{0}}, 0, 0},
        {"left beside a mark", Click, L, 2, false, false, {C, U, C}, {}, {0}, {{2}}, 1, 0},
        {"right beside a mark", Click, R, 2, false, false, {C, U, C}, {}, {0}, {{0}}, 0, 0},
        {"left below the rows", Click, L, -1, true, false, {C, U, C}, {}, {0}, {{}}, 1, 0},
        {"right below the rows", Click, R, -1, true, false, {C, U, C}, {}, {0}, {{0}}, 0, 0},
        {"double click on a mark",
         Double,
         L,
         1,
         true,
         false,
         {C, U, C},
         {1, 1},
         {1, 2},
         {{1}},
         1,
         0},
        {"double click beside", Double, L, 1, false, false, {C, U, C}, {}, {0, 0}, {{1}}, 1, 1},
        {"right double click", Double, R, 1, true, false, {C, U, C}, {1, 1}, {1, 2}, {{0}}, 0, 0},
        {"space on the focused row", Space, L, 2, false, false, {C, U, U}, {2}, {}, {}, -1, 0},
        {"space without a focused row", Space, L, -1, false, false, {C, U, C}, {}, {}, {}, -1, 0},
        {"grayed: unchecked", Click, L, 1, true, true, {C, G, C}, {1}, {1}, {{1}}, 1, 0},
        {"grayed: checked", Click, R, 0, true, true, {U, U, C}, {0}, {1}, {{0}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps marks and selection of one case out of the next.
        PictureList fixture;
        TSymbolCheckListBox& list = fixture.list;
        list.Items().AllowGrayed = c.allowGrayed;
        std::vector<int> toggled;
        std::vector<size_t> togglesAtMouseDown;
        int clicks = 0;
        int doubleClicks = 0;
        list.Items().OnClickCheck = [&](int row) { toggled.push_back(row); };
        // The size is read at the moment of the press; looking at the list of toggles after the
        // event could not show which came first.
        list.OnMouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&) {
            togglesAtMouseDown.push_back(toggled.size());
        };
        list.OnClick = [&] { ++clicks; };
        list.OnDblClick = [&] { ++doubleClicks; };

        QWidget* viewport = list.viewport();
        const QPoint pos = fixture.At(c.row, c.mark);
        switch (c.action) {
        case Action::Click:
            QTest::mouseClick(viewport, c.button, {}, pos);
            break;
        case Action::DoubleClick:
            // The three calls together give the sequence of a double click: press, release, second
            // press as a double-click event, release. This is why these cases expect two entries
            // from OnMouseDown.
            QTest::mouseClick(viewport, c.button, {}, pos);
            QTest::mouseDClick(viewport, c.button, {}, pos);
            QTest::mouseRelease(viewport, c.button, {}, pos);
            break;
        case Action::Space:
            list.setFocus();
            // NoUpdate moves the focused row without touching the selection. For row -1 the model
            // returns an invalid index, which leaves no row focused.
            list.selectionModel()->setCurrentIndex(list.model()->index(c.row, 0),
                                                   QItemSelectionModel::NoUpdate);
            // Keys go to the list itself, whereas the mouse events above go to its viewport.
            QTest::keyClick(&list, Qt::Key_Space);
            break;
        }
        EXPECT_EQ(fixture.States(), c.states);
        EXPECT_EQ(toggled, c.toggled);
        EXPECT_EQ(togglesAtMouseDown, c.togglesAtMouseDown);
        if (c.selected) {
            EXPECT_EQ(fixture.SelectedRows(), *c.selected);
        }
        if (c.clicks >= 0) {
            EXPECT_EQ(clicks, c.clicks);
        }
        EXPECT_EQ(doubleClicks, c.doubleClicks);
    }
}

// OnClickCheck belongs to toggles by the user. The second SetChecked repeats a value already set
// and must be just as silent; only rows 1 and 2 change, which gives checked, checked, grayed.
TEST(TSymbolCheckListBox, SettingAMarkFromCodeRaisesNoClickCheck) {
    PictureList fixture;
    int toggles = 0;
    fixture.list.Items().OnClickCheck = [&](int) { ++toggles; };
    fixture.list.Items().SetChecked(1, true);
    fixture.list.Items().SetChecked(1, true);
    fixture.list.Items().SetState(2, cbGrayed);
    EXPECT_EQ(fixture.States(), (std::vector<TCheckBoxState>{C, C, G}));
    EXPECT_EQ(toggles, 0);
}

TEST(TSymbolCheckListBox, ASwitchOfTheSelectionModeKeepsMarksEntriesAndTheFocusedRow) {
    PictureList fixture;
    TSymbolCheckListBox& list = fixture.list;
    list.SetSelected(2, true);
    list.SetItemIndex(2);
    // The addresses are kept to prove at the end that the rows still hold the same objects, not
    // copies with equal contents.
    std::vector<const TPicInfoObject*> entries;
    for (int row = 0; row < 3; ++row) {
        entries.push_back(list.Items().GetItemData(row));
    }

    // Rows 0 and 2 are selected here, with the focus on 2. Single selection can keep only one of
    // them, and it is the focused row that stays.
    list.SetMultiSelect(false);
    EXPECT_FALSE(list.MultiSelect());
    EXPECT_EQ(fixture.States(), (std::vector<TCheckBoxState>{C, U, C}));
    EXPECT_EQ(fixture.SelectedRows(), (std::vector<int>{2}));
    EXPECT_EQ(list.ItemIndex(), 2);
    // A left press in single selection selects only the pressed row.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, fixture.At(0, false));
    EXPECT_EQ(fixture.SelectedRows(), (std::vector<int>{0}));

    // Going back to multi-selection clears the selection, but row 0, pressed last, keeps the
    // focus.
    list.SetMultiSelect(true);
    EXPECT_EQ(fixture.States(), (std::vector<TCheckBoxState>{C, U, C}));
    EXPECT_EQ(fixture.SelectedRows(), (std::vector<int>{}));
    EXPECT_EQ(list.ItemIndex(), 0);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list.Items().GetItemData(row), entries[static_cast<size_t>(row)]);
    }
}

TEST(TSymbolCheckListBox, DrawCheckCentresTheMarkAlsoAtNegativeOffsets) {
    struct Case {
        TRect rect;
        TCheckBoxState state;
        QColor colour; // invalid: nothing drawn
        QPoint markTopLeft;
    };
    // Rect takes left, top, right and bottom. Each expected corner is the rectangle's corner plus
    // half the spare room, rounded towards zero: height 13 gives (13 - 16) / 2 = -1, at top 0 as
    // well as at top -10, where the mark starts at -11. The fourth case tells this from halving
    // the sum of the edges: its height 17 gives offset 0 and top -12, while (-12 + 5 - 16) / 2
    // would give -11.
    const Case cases[] = {
        {Rect(0, 0, 18, 13), cbChecked, TickColor, {1, -1}},
        {Rect(-10, -10, 8, 3), cbUnchecked, CrossColor, {-9, -11}},
        {Rect(-20, -5, -5, 10), cbChecked, TickColor, {-20, -5}},
        {Rect(3, -12, 21, 5), cbChecked, TickColor, {4, -12}},
        // The two-picture list has no grayed picture.
        {Rect(0, 0, 18, 16), cbGrayed, QColor(), {1, 0}},
    };
    PictureList fixture;
    for (const auto& c : cases) {
        // The painter's origin sits at (30, 30), so negative rectangles land in the image.
        QImage image(80, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            painter.translate(30, 30);
            fixture.list.DrawCheck(painter, c.rect, c.state);
        }
        const QPoint corner = c.markTopLeft + QPoint(30, 30);
        const QColor inside = c.colour.isValid() ? c.colour : QColor(Qt::white);
        // Two opposite corners inside the mark and three points just outside pin down both its
        // place and its size of 16 pixels. For the grayed case all five must be white.
        EXPECT_EQ(QColor(image.pixel(corner)), inside) << c.rect.Left << "," << c.rect.Top;
        EXPECT_EQ(QColor(image.pixel(corner + QPoint(15, 15))), inside);
        EXPECT_EQ(QColor(image.pixel(corner - QPoint(1, 0))), QColor(Qt::white));
        EXPECT_EQ(QColor(image.pixel(corner - QPoint(0, 1))), QColor(Qt::white));
        EXPECT_EQ(QColor(image.pixel(corner + QPoint(16, 16))), QColor(Qt::white));
    }

    // Without an image list the style's check boxes: the three states look different.
    fixture.list.SetImages(nullptr);
    std::vector<QImage> boxes;
    for (const TCheckBoxState state : {cbUnchecked, cbChecked, cbGrayed}) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            fixture.list.DrawCheck(painter, Rect(0, 0, 40, 40), state);
        }
        boxes.push_back(image);
    }
    // The comparison with an empty image shows that even an unchecked row gets a visible box.
    QImage blank(40, 40, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_NE(boxes[0], blank);
    EXPECT_NE(boxes[0], boxes[1]);
    EXPECT_NE(boxes[1], boxes[2]);
    EXPECT_EQ(fixture.list.Items().CheckWidth(),
              fixture.list.style()->pixelMetric(QStyle::PM_IndicatorWidth));
}

// The frame makes the edge of the picture measurable: column 1 of the mark is still transparent,
// column 2 is the first coloured one and column 8 lies in the middle.
TEST(TSymbolCheckListBox, ShowsTheTickCentredInItsColumnAndTheHighlightBesideIt) {
    PictureList fixture(2); // marks with a transparent frame of 2 pixels
    TSymbolCheckListBox& list = fixture.list;
    const QImage screen = fixture.Screen();
    const QPalette& palette = list.palette();
    const QColor base = palette.color(QPalette::Base);
    // The style may shade its highlight a little.
    const auto isHighlight = [&](const QColor& colour) {
        // The window may or may not be active when it is grabbed, so the highlight of either state
        // counts. Each channel may differ by up to 7.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor highlight = palette.color(group, QPalette::Highlight);
            if (std::abs(colour.red() - highlight.red()) < 8 &&
                std::abs(colour.green() - highlight.green()) < 8 &&
                std::abs(colour.blue() - highlight.blue()) < 8) {
                return true;
            }
        }
        return false;
    };

    for (int row = 0; row < 3; ++row) {
        const QRect rect = list.ItemRect(row);
        EXPECT_EQ(rect.height(), list.ItemHeight());
        // CheckRect turns the cell of the mark, given to Bounds by corner, width and height, into
        // the rectangle of the picture itself.
        const TRect mark = list.Items().CheckRect(
            Bounds(rect.left(), rect.top(), list.GetCheckWidth(), rect.height()));
        const QColor colour = row == 1 ? CrossColor : TickColor;
        EXPECT_EQ(QColor(screen.pixel(mark.Left + 8, rect.center().y())), colour) << row;
        EXPECT_EQ(QColor(screen.pixel(mark.Left + 2, rect.center().y())), colour) << row;
        // The transparent frame shows the list behind it, also on the selected row.
        EXPECT_EQ(QColor(screen.pixel(mark.Left + 1, rect.center().y())), base) << row;
        // Ten pixels from the right edge lies well beside the mark column, where only the selected
        // row 0 may be highlighted. Pixel 0, inside that column, must not be highlighted on any
        // row.
        const QColor beside(screen.pixel(screen.width() - 10, rect.center().y()));
        EXPECT_EQ(isHighlight(beside), row == 0) << row;
        EXPECT_FALSE(isHighlight(QColor(screen.pixel(0, rect.center().y())))) << row;
    }
}

TEST(TSymbolCheckListBox, AMarkHigherThanItsRowReachesIntoTheRowsAboveAndBelow) {
    PictureList fixture;
    TSymbolCheckListBox& list = fixture.list;
    QFont small = list.font();
    small.setPixelSize(8);
    list.setFont(small);
    // The new font changes the row height, so the rows have to be laid out again before they are
    // measured.
    list.doItemsLayout();
    // Fatal, because with rows of 16 pixels or more no mark would leave its row and the checks
    // below would have no meaning.
    ASSERT_LT(list.ItemHeight(), 16);
    // Row 1's mark (the cross) reaches into row 2; row 2's tick, drawn after it, covers it.
    const QImage screen = fixture.Screen();
    const QRect row1 = list.ItemRect(1);
    const QRect row2 = list.ItemRect(2);
    EXPECT_EQ(row1.height(), list.ItemHeight());
    const TRect mark1 = list.Items().CheckRect(
        Bounds(row1.left(), row1.top(), list.GetCheckWidth(), row1.height()));
    EXPECT_LT(mark1.Top, row1.top());
    // The top of this mark lies in row 0, whose own mark is a tick, so the cross seen here was
    // drawn over it. Rows are painted from top to bottom.
    EXPECT_EQ(QColor(screen.pixel(8, mark1.Top)), CrossColor);
    EXPECT_EQ(QColor(screen.pixel(8, row2.bottom())), TickColor);

    // Toggling row 1 repaints the reach of its mark, not only its row: what is on the
    // screen is the painted window, not a fresh rendering.
    QApplication::processEvents();
    // Pending paints were finished just before, so what changes on the screen now comes from this
    // toggle alone.
    list.Items().SetChecked(1, true);
    QApplication::processEvents();
    // The grab covers the whole list widget with its border, so viewport positions are shifted by
    // the place of the viewport in it.
    const QPoint origin = list.viewport()->mapTo(&list, QPoint(0, 0));
    const QImage shown = list.screen()->grabWindow(list.winId()).toImage();
    EXPECT_EQ(QColor(shown.pixel(origin + QPoint(8, mark1.Top))), TickColor);
    EXPECT_EQ(QColor(shown.pixel(origin + QPoint(8, row2.bottom()))), TickColor);
}

// Changes of many rows at once: each ends as the same change made row by row ends, with
// the same selection, focused row, texts and entries.
TEST(TSymbolCheckListBox, ChangesOfManyRowsEndAsTheSameChangesRowByRow) {
    enum class Op { SelectAll, Invert, Clear, Delete };
    struct Case {
        const char* name;
        bool multiSelect;
        // These rows are selected before the focus is set; in the single-selection cases both name
        // the same row.
        std::vector<int> selected; // in single selection: the selected row
        int current;
        Op op;
        std::vector<int> rows; // removed
    };
    // For example, removing rows 2, 3 and 5 of eight leaves the entries 0, 1, 4, 6 and 7 in both
    // lists. What is selected and focused afterwards is not written down here but taken from the
    // list changed row by row.
    const Case cases[] = {
        {"select all", true, {1, 4, 5}, 4, Op::SelectAll, {}},
        {"invert", true, {0, 1, 4, 5}, 2, Op::Invert, {}},
        {"invert all", true, {0, 1, 2, 3, 4, 5, 6, 7}, 7, Op::Invert, {}},
        {"invert none", true, {}, 2, Op::Invert, {}},
        {"clear", true, {2, 3, 6}, 3, Op::Clear, {}},
        {"select all, single selection", false, {3}, 3, Op::SelectAll, {}},
        {"removed inside a selected range", true, {1, 2, 3, 4, 5, 6}, 3, Op::Delete, {2, 3, 5}},
        {"removed apart from the selection", true, {2, 5}, 5, Op::Delete, {0, 4, 7}},
        {"the last rows, focused", true, {0, 1, 2, 3, 4, 5, 6, 7}, 7, Op::Delete, {6, 7}},
        {"the first rows, focused", true, {}, 0, Op::Delete, {0, 1}},
        {"every row", true, {3}, 3, Op::Delete, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"single selection, the selected row", false, {2}, 2, Op::Delete, {2}},
        {"single selection, around the selected row", false, {2}, 2, Op::Delete, {1, 2, 3}},
        {"single selection, the last rows", false, {7}, 7, Op::Delete, {5, 6, 7}},
        {"single selection, elsewhere", false, {6}, 6, Op::Delete, {0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSymbolCheckListBox rowByRow;
        TSymbolCheckListBox atOnce;
        for (TSymbolCheckListBox* list : {&rowByRow, &atOnce}) {
            list->resize(220, 140);
            list->SetMultiSelect(c.multiSelect);
            for (int row = 0; row < 8; ++row) {
                auto entry = std::make_unique<TPicInfoObject>();
                // The number names the entry, so a text that ended up beside the wrong entry would
                // show.
                entry->FileName = std::to_string(row);
                list->Items().AddObject(std::to_string(row + 1) + ". Bild", std::move(entry));
            }
            for (const int row : c.selected) {
                list->SetSelected(row, true);
            }
            list->SetItemIndex(c.current);
            list->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
        }
        switch (c.op) {
        case Op::SelectAll:
        case Op::Invert:
        case Op::Clear:
            // In single selection the reference list stays untouched, so SelectAll on the other
            // list must leave its one selected row as it was.
            if (c.multiSelect) {
                for (int row = 0; row < 8; ++row) {
                    rowByRow.SetSelected(row, c.op == Op::SelectAll ? true
                                              : c.op == Op::Invert  ? !rowByRow.Selected(row)
                                                                    : false);
                }
            }
            c.op == Op::SelectAll ? atOnce.SelectAll()
            : c.op == Op::Invert  ? atOnce.InvertSelection()
                                  : atOnce.ClearSelection();
            break;
        case Op::Delete:
            // Deleting from the highest index down keeps the remaining indices valid. Taken from
            // the front, {2, 3, 5} would remove the rows that were 2, 4 and 7 at the start.
            for (auto row = c.rows.rbegin(); row != c.rows.rend(); ++row) {
                rowByRow.Items().DeleteString(*row);
            }
            atOnce.DeleteItems(c.rows);
            break;
        }
        // Lets both lists finish work they have put off before they are compared.
        QApplication::processEvents();
        // Turns everything that must match into lines of text, so a failed comparison prints which
        // row, focus or count differs.
        const auto state = [](const TSymbolCheckListBox& list) {
            std::vector<std::string> rows;
            for (int row = 0; row < list.Items().Count(); ++row) {
                rows.push_back(list.Items().GetText(row) + " " +
                               list.Items().GetItemData(row)->FileName +
                               (list.Selected(row) ? " selected" : ""));
            }
            rows.push_back("current " + std::to_string(list.currentIndex().row()));
            rows.push_back("item index " + std::to_string(list.ItemIndex()));
            rows.push_back("count " + std::to_string(list.SelCount()));
            return rows;
        };
        EXPECT_EQ(state(atOnce), state(rowByRow));
        std::vector<int> selected;
        for (int row = 0; row < atOnce.Items().Count(); ++row) {
            if (atOnce.Selected(row)) {
                selected.push_back(row);
            }
        }
        // SelectedRows must agree with asking row by row and must return the rows in ascending
        // order.
        EXPECT_EQ(atOnce.SelectedRows(), selected);
    }
}

TEST(TSymbolCheckListBox, MarksChangedWithinAnUpdateShowOnTheScreenAfterIt) {
    PictureList fixture;
    TSymbolCheckListBox& list = fixture.list;
    QApplication::processEvents();
    {
        // As the main window's commands change many marks: repainting stopped meanwhile.
        QtPictureList pictures(list);
        // The update lasts until the end of this block, so it is over before the events are
        // processed below.
        const ListUpdate update(pictures);
        pictures.SetChecked(0, false);
        pictures.SetChecked(1, true);
        pictures.SetChecked(2, false);
    }
    QApplication::processEvents();
    const QPoint origin = list.viewport()->mapTo(&list, QPoint(0, 0));
    const QImage shown = list.screen()->grabWindow(list.winId()).toImage();
    // Each expected colour is the opposite of the one shown before the update, so a row that was
    // not repainted would be noticed.
    for (const auto& [row, colour] : {std::pair{0, CrossColor}, {1, TickColor}, {2, CrossColor}}) {
        const QRect rect = list.ItemRect(row);
        EXPECT_EQ(QColor(shown.pixel(origin + QPoint(8, rect.center().y()))), colour) << row;
    }
}

} // namespace
} // namespace vistrel
