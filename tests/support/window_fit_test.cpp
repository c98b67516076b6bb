// The window check and the Tab walk themselves: each small window holds one fault, or none.
#include "tests/support/window_fit.h"

#include "tests/support/tab_walk.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/views/text_runs_past.h"
#include "engine/views/window_placement.h"

namespace vistrel::testing {
namespace {

// The label gets the size its text asks for, so on its own it has room enough; cases shrink or
// move it afterwards. The parent owns it.
QLabel* Label(QWidget* parent, const char* name, const char* text, QPoint at) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(at);
    label->adjustSize();
    return label;
}

// The rectangle is set without regard to the text, so a case can give too little room.
template <class Button> Button* Sized(QWidget* parent, const char* text, QRect geometry) {
    auto* button = new Button(QString::fromUtf8(text), parent);
    button->setGeometry(geometry);
    return button;
}

// One row of a table: build puts controls into an empty 200x120 dialog, and finding is looked for
// as a substring.
struct FitCase {
    const char* what;
    std::function<void(QWidget&)> build;
    const char* finding; // a part of the one finding, or nullptr when the window fits
};

// Each case's window, shown and walked: its one finding, or none.
void CheckEach(std::span<const FitCase> cases) {
    for (const FitCase& c : cases) {
        // A new dialog for each case, so no control or mnemonic of one case can count in the next.
        QDialog window;
        window.setFixedSize(200, 120);
        c.build(window);
        const std::vector<std::string> findings = WindowFitFindings(window);
        if (c.finding == nullptr) {
            // The streamed message is evaluated only when the expectation fails, so a passing case
            // is not walked a second time.
            EXPECT_TRUE(findings.empty()) << c.what << ": " << WindowFits(window).message();
        } else {
            // Exactly one finding is asked for: a case whose fault brings a second one along fails
            // here even if the expected text is among them.
            EXPECT_EQ(findings.size(), 1u) << c.what << ": " << WindowFits(window).message();
            // EXPECT_EQ does not stop the test, so front() must not be reached with an empty list.
            const std::string first = findings.empty() ? "" : findings.front();
            EXPECT_NE(first.find(c.finding), std::string::npos) << c.what << ": " << first;
        }
        EXPECT_FALSE(window.isVisible()) << c.what; // hidden again
    }
}

TEST(WindowFit, FindsOverlapsCutTextsAndControlsPastTheirParent) {
    // Both the overlap at x 145 and the label cut to 137 pixels need this text to be wider than
    // 137: 8 + 137 = 145.
    const auto wideLabel = [](QWidget& w, const char* name) {
        return Label(&w, name, "Pause zwischen den Bildern:", QPoint(8, 8));
    };
    const FitCase cases[] = {
        {"labels and buttons at their text's size",
         [&](QWidget& w) {
             wideLabel(w, "Caption");
             Sized<QPushButton>(&w, "OK", QRect(8, 40, 75, 27)); // no style's minimum width
             auto* box = new QCheckBox(QStringLiteral("&Zufällige Reihenfolge"), &w);
             box->move(8, 80);
             box->adjustSize();
         },
         nullptr},
        {"two siblings on one place",
         [&](QWidget& w) {
             // The caption is made first, so the finding starts with it and names the second label
             // after "overlaps".
             wideLabel(w, "Caption");
             Label(&w, "SecondsLabel", "(4,0s)", QPoint(145, 8));
         },
         "overlaps QLabel SecondsLabel"},
        {"a label narrower than its text",
         [&](QWidget& w) { wideLabel(w, "Caption")->resize(137, 16); },
         "Caption \"Pause zwischen den Bildern:\" at (8,8 137x16): its text needs"},
        {"a label lower than its text",
         [&](QWidget& w) { wideLabel(w, "Caption")->resize(180, 8); }, "its text needs"},
        {"a button too narrow for its text",
         [&](QWidget& w) { Sized<QPushButton>(&w, "&Abbrechen", QRect(8, 8, 50, 27)); },
         "QPushButton \"&Abbrechen\""},
        {"a check box with room for its text but not for its indicator",
         [&](QWidget& w) {
             auto* box = Sized<QCheckBox>(&w, "Musik", QRect(8, 8, 10, 20));
             // The width of the bare text leaves nothing for the indicator, which is what the
             // check must count in.
             box->resize(box->fontMetrics().horizontalAdvance(box->text()), 20);
         },
         "QCheckBox \"Musik\""},
        {"a radio button lower than its text",
         [&](QWidget& w) { Sized<QRadioButton>(&w, "Zufall", QRect(8, 8, 120, 6)); },
         "QRadioButton \"Zufall\""},
        {"a word-wrapped label with too few lines",
         [&](QWidget& w) {
             auto* text = Label(&w, "Terms",
                                "Der Vistrel-Player ist kostenlos. Er darf unverändert "
                                "weitergegeben werden, aber nicht verkauft.",
                                QPoint(8, 8));
             text->setWordWrap(true);
             // One line's height at 150 pixels, while the text breaks into several lines there.
             text->resize(150, text->fontMetrics().height());
         },
         "QLabel Terms"},
        {"a word-wrapped label with room for its lines",
         [&](QWidget& w) {
             auto* text =
                 Label(&w, "Terms", "Er darf unverändert weitergegeben werden.", QPoint(8, 8));
             text->setWordWrap(true);
             text->resize(150, text->heightForWidth(150));
         },
         nullptr},
        {"a control past its window's edge",
         [&](QWidget& w) { Label(&w, "SecondsLabel", "(4,0s)", QPoint(180, 8)); },
         "reaches past its parent (200x120)"},
        {"a cut label inside a panel",
         [&](QWidget& w) {
             auto* panel = new QFrame(&w);
             panel->setObjectName(QStringLiteral("UpperPanel"));
             panel->setGeometry(0, 0, 200, 60);
             // At 20x16 the label stays inside the panel; only its text is cut, and the finding
             // names the panel on the way.
             Label(panel, "VersionLabel", "Version 2.018", QPoint(8, 8))->resize(20, 16);
         },
         "QFrame UpperPanel > QLabel VersionLabel"},
        {"a spin box too narrow for its largest value",
         [&](QWidget& w) {
             auto* edit = new QSpinBox(&w);
             // The box shows 1, but its need is measured from the nine digits of the maximum.
             edit->setRange(1, 999999999);
             edit->setGeometry(8, 8, 40, 30);
         },
         "QSpinBox at (8,8 40x30): its text needs"},
        {"texts meant to run past, stacked on one place",
         [&](QWidget& w) {
             // Both labels lie at (8,8) and are cut to 40 pixels; the marks excuse the width and,
             // since both carry one, the overlap.
             for (const char* name : {"FilenameLabel", "MessageLabel"}) {
                 QLabel* label = wideLabel(w, name);
                 label->resize(40, 16);
                 MarkTextRunsPast(*label);
             }
         },
         nullptr},
        {"a text meant to run past, lower than its text",
         [&](QWidget& w) {
             QLabel* label = wideLabel(w, "ThanksLabel");
             // The mark drops the width from the comparison; 6 pixels of height are still too few
             // for a line.
             label->resize(40, 6);
             MarkTextRunsPast(*label);
         },
         "QLabel ThanksLabel"},
        {"a word-wrapped text meant to run past at the bottom",
         [&](QWidget& w) {
             QLabel* label = wideLabel(w, "Terms");
             label->setWordWrap(true);
             label->resize(40, 6);
             MarkTextRunsPast(*label);
         },
         nullptr},
        {"a text meant to run past, under a plain label",
         [&](QWidget& w) {
             MarkTextRunsPast(*wideLabel(w, "ThanksLabel"));
             Label(&w, "Caption", "Dank", QPoint(20, 8));
         },
         "overlaps QLabel Caption"},
        {"overlapping controls in a hidden panel",
         [&](QWidget& w) {
             auto* panel = new QFrame(&w);
             panel->setGeometry(0, 0, 200, 60);
             wideLabel(*panel, "Caption");
             Label(panel, "SecondsLabel", "(4,0s)", QPoint(145, 8));
             // Hidden explicitly, the panel stays hidden when the window is shown, and so do the
             // overlapping labels in it.
             panel->hide();
         },
         nullptr},
        {"Qt's own dialog among the window's children", [&](QWidget& w) { new QColorDialog(&w); },
         nullptr},
    };
    CheckEach(cases);
}

TEST(WindowFit, FindsALetterThatTwoVisibleControlsShare) {
    const FitCase cases[] = {
        {"a menu title and a button with one letter in either case",
         [](QWidget& w) {
             auto* bar = new QMenuBar(&w);
             bar->addMenu(QStringLiteral("&Hilfe"));
             bar->setGeometry(0, 0, 200, 24);
             // Disabled, yet counted; the lower-case h gives the same Alt+H as the menu's capital.
             Sized<QPushButton>(&w, "&hintergrund", QRect(8, 40, 120, 30))->setEnabled(false);
         },
         "Alt+H is shared by QMenuBar menu \"&Hilfe\" and QDialog > QPushButton \"&hintergrund\""},
        {"a label's buddy and a group box",
         [](QWidget& w) {
             auto* group = new QGroupBox(QStringLiteral(" &Rahmen "), &w);
             group->setGeometry(8, 50, 180, 60);
             auto* edit = new QSpinBox(&w);
             edit->setGeometry(110, 8, 80, 30);
             // The buddy makes the label's letter live: Alt+R would go to the spin box and clash
             // with the group's title.
             Label(&w, "WidthLabel", "&Rahmenbreite:", QPoint(8, 8))->setBuddy(edit);
         },
         "Alt+R is shared by"},
        {"a label without a buddy, a doubled ampersand and a hidden button",
         [](QWidget& w) {
             Label(&w, "Caption", "&Zurück", QPoint(8, 8));
             // "&&" shows an ampersand and gives no letter; read as a mnemonic it would be Alt+D
             // and clash with "&Drucken".
             Sized<QPushButton>(&w, "Drag&&Drop", QRect(8, 40, 120, 30));
             Sized<QPushButton>(&w, "&Drucken", QRect(8, 80, 120, 30));
             // Lies exactly on the visible button: counted although hidden, it would bring an
             // overlap.
             Sized<QPushButton>(&w, "&Zurück", QRect(8, 80, 120, 30))->hide();
         },
         nullptr},
    };
    CheckEach(cases);
}

TEST(WindowFit, FindsAWindowOffTheScreenOrOffCentreAndAWindowInsideAnother) {
    // Positions are derived from the screen the test runs on, so no screen size is built into the
    // cases.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size(200, 120);
    // center() rounds down: in an 800x600 area from (0,0) this gives (299,239), one pixel short of
    // the exact (300,240) each way.
    const QPoint centred = area.center() - QPoint(size.width() / 2, size.height() / 2);
    struct PlaceCase {
        const char* what;
        QPoint at;
        bool markedCentred;
        const char* finding; // a part of the one finding, or nullptr when the window fits
    };
    // With that area and no window border, the second case stands at (300,238): twice the offset
    // is 0 and -4, just within the limit of 4. The first case is further off centre, but without
    // the mark that is no finding.
    const PlaceCase cases[] = {
        {"a window within the free area", area.topLeft() + QPoint(10, 10), false, nullptr},
        {"a window centred on the free area, a pixel off", centred + QPoint(1, -1), true, nullptr},
        {"a window below the free area's bottom",
         QPoint(centred.x(), area.bottom() - size.height() / 2), false,
         "lies partly outside the screen's free area"},
        {"a window left of the free area", QPoint(area.left() - 30, centred.y()), false,
         "lies partly outside the screen's free area"},
        {"a window placed centred, as if before its layout grew it", centred + QPoint(0, 40), true,
         "is not centred on the screen's free area"},
    };
    for (const PlaceCase& c : cases) {
        QDialog window;
        window.setFixedSize(size);
        window.move(c.at);
        if (c.markedCentred) {
            window.setProperty(WindowPlaceProperty, static_cast<int>(WindowPlace::ScreenCentre));
        }
        const std::vector<std::string> findings = WindowFitFindings(window);
        if (c.finding == nullptr) {
            EXPECT_TRUE(findings.empty()) << c.what << ": " << WindowFits(window).message();
        } else {
            // Stops the test on another count, since front() needs at least one finding.
            ASSERT_EQ(findings.size(), 1u) << c.what << ": " << WindowFits(window).message();
            EXPECT_NE(findings.front().find(c.finding), std::string::npos)
                << c.what << ": " << findings.front();
        }
    }

    QDialog outer;
    outer.setFixedSize(size);
    auto* inner = new QDialog(&outer);
    // Without its window flag the dialog is an ordinary child of outer, so only the complaint
    // about that is due; the check of its place on the screen passes it over.
    inner->setWindowFlags(Qt::Widget); // a dialog that lost its window bits
    Label(inner, "Caption", "Editor", QPoint(8, 8));
    inner->setGeometry(0, 0, 100, 60);
    // outer is not shown, so its child does not become visible either and nothing in it is
    // measured.
    const std::vector<std::string> findings = WindowFitFindings(*inner);
    ASSERT_EQ(findings.size(), 1u) << WindowFits(*inner).message();
    EXPECT_NE(findings.front().find("QDialog is a child widget of QDialog, not a window"),
              std::string::npos)
        << findings.front();
}

TEST(TabWalk, FindsControlsTabNeverReaches) {
    struct TabCase {
        const char* what;
        std::function<void(QDialog&, QVBoxLayout&)> build;
        const char* fault; // a part of the message, or nullptr when Tab reaches everything
    };
    const TabCase cases[] = {
        {"boxes, a pair of radio buttons and a button",
         [](QDialog&, QVBoxLayout& column) {
             // Made without a parent; the layout hands them to the window, which thereby becomes
             // the common parent that makes the two radio buttons one stop.
             column.addWidget(new QCheckBox(QStringLiteral("&Zufällige Reihenfolge")));
             column.addWidget(new QRadioButton(QStringLiteral("&Dateinamen")));
             column.addWidget(new QRadioButton(QStringLiteral("&Bilder")));
             column.addWidget(new QPushButton(QStringLiteral("&OK")));
         },
         nullptr},
        {"an edit that takes Tab as text",
         [](QDialog&, QVBoxLayout& column) {
             // By default a QPlainTextEdit takes Tab as a character and keeps the focus. With the
             // focus starting there, the first press already looks like a return to the start, the
             // round ends and the button is not reached.
             auto* text = new QPlainTextEdit;
             text->setObjectName(QStringLiteral("Editor"));
             column.addWidget(text);
             auto* ok = new QPushButton(QStringLiteral("&OK"));
             ok->setObjectName(QStringLiteral("OKBtn"));
             column.addWidget(ok);
         },
         "Tab never reaches QPushButton OKBtn"},
    };
    for (const TabCase& c : cases) {
        QDialog window;
        auto* column = new QVBoxLayout(&window);
        c.build(window, *column);
        const ::testing::AssertionResult walked = TabWalksEveryControl(window);
        if (c.fault == nullptr) {
            EXPECT_TRUE(walked) << c.what;
        } else {
            EXPECT_FALSE(walked) << c.what;
            EXPECT_NE(std::string(walked.message()).find(c.fault), std::string::npos)
                << c.what << ": " << walked.message();
        }
    }
}

TEST(WindowFit, QtsOwnDialogsAreNotWalked) {
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // At 10x4 the label would surely be a finding if the dialog were walked.
    Label(&dialog, "Cut", "Pause zwischen den Bildern:", QPoint(8, 8))->resize(10, 4);
    EXPECT_TRUE(WindowFits(dialog));
}

TEST(WindowFit, ChecksWithTheDefaultFontAndALargerOne) {
    const QFont standard = QApplication::font();
    std::vector<int> sizes;
    // The window is made inside the callback, so it takes the font in force in that run; 300x40
    // must hold the caption even at 12 points.
    WithDesktopFonts([&] {
        sizes.push_back(QApplication::font().pointSize());
        QDialog window;
        Label(&window, "Caption", "Pause zwischen den Bildern:", QPoint(8, 8));
        window.setFixedSize(300, 40);
        EXPECT_TRUE(WindowFits(window));
    });
    EXPECT_EQ(sizes, (std::vector<int>{standard.pointSize(), 12}));
    EXPECT_EQ(QApplication::font(), standard);
}

} // namespace
} // namespace vistrel::testing
