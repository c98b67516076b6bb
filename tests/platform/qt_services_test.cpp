// The Qt timer under a real event loop, what the Qt shell-open service hands on, which
// help page the help service opens, the Qt message box's text and answer, and the file
// dialogs' filters.
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_help_service.h"
#include "platform/qt/qt_message_service.h"
#include "platform/qt/qt_shell_open.h"
#include "platform/qt/qt_timer.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/file_dialog_listing.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_shell.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

// Runs the event loop until `done` or about two seconds have passed.
template <typename Done> void RunEventsUntil(Done done) {
    QElapsedTimer clock;
    clock.start();
    // The limit is tested between passes of about 10 ms, and running out of time is not reported.
    // A caller therefore has to check its own condition again afterwards, as the timer tests do.
    while (!done() && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
}

// Three ticks, not one, show that the timer repeats. The check is for at least three because a
// single pass of the loop may deliver several before the condition is asked again.
TEST(QtTimer, FiresThroughTheEventLoop) {
    QtTimer timer;
    int ticks = 0;
    timer.SetInterval(5);
    timer.SetOnTimer([&] { ++ticks; });
    RunEventsUntil([&] { return ticks >= 3; });
    EXPECT_GE(ticks, 3);
}

// A bare QTimer with interval 0 fires whenever the event queue is empty, so a zero passed straight
// on would give ticks here. For QtTimer zero has to mean off, even with a handler set.
TEST(QtTimer, IntervalZeroNeverFires) {
    QtTimer timer;
    int ticks = 0;
    timer.SetInterval(0);
    timer.SetOnTimer([&] { ++ticks; });
    QtTimer watch; // a second timer shows that the loop did run meanwhile
    int watchTicks = 0;
    watch.SetInterval(5);
    watch.SetOnTimer([&] { ++watchTicks; });
    RunEventsUntil([&] { return watchTicks >= 5; });
    EXPECT_GE(watchTicks, 5);
    EXPECT_EQ(ticks, 0);
}

TEST(QtTimer, AHandlerMayDestroyItsTimer) {
    auto timer = std::make_unique<QtTimer>();
    int ticks = 0;
    timer->SetInterval(1);
    timer->SetOnTimer([&] {
        ++ticks;
        // The handler destroys the object that is calling it. unique_ptr::reset stores null before
        // it deletes, so the loop's condition sees the change, and after this statement the lambda
        // touches nothing more. QtTimer must not use its own members once the handler returns.
        timer.reset();
    });
    RunEventsUntil([&] { return timer == nullptr; });
    ASSERT_EQ(timer, nullptr);
    QCoreApplication::processEvents(); // the deferred deletion of the QTimer
    // Outside a running event loop processEvents may leave deferred deletions in the queue, so
    // they are sent by hand. The tick count is read after that, so a QTimer that outlived its
    // owner and still called the handler would show as a second tick.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ticks, 1);
}

// Only what opening is meant for reaches the desktop; everything else is refused silently.
TEST(QtShellOpen, OpensOnlyPicturesPlacesAndWebAddresses) {
    namespace fs = std::filesystem;
    // The tree puts names that look right in wrong places and the other way round, so that folder,
    // extension, file kind and link target each decide at least one case below.
    testing::TempDir dir;
    const auto executable = [&](const char* name, const char* bytes) {
        const std::string file = dir.write(name, bytes);
        fs::permissions(file, fs::perms(0755));
        return file;
    };
    const std::string program = dir.file("Programm/");
    dir.write("Programm/help/index.html", "<html></html>");
    dir.write("Programm/help/kapitel/seite.HTML", "<html></html>");
    dir.write("Programm/help/alt.htm", "");
    dir.write("Programm/liesmich.html", "");
    // A relative link target counts from the folder of the link, so this one leads from the help
    // folder to Programm/liesmich.html. Judged by its path alone it would pass as a help page.
    fs::create_symlink("../liesmich.html", dir.file("Programm/help/hinaus.html"));
    dir.write("Galerie/p1.htm", "");
    dir.write("bild.jpg", "");
    dir.write("Bilder mit Ä/Bild.JPEG", "");
    dir.write("a&b;<b>.ico", "");
    executable("kamera.jpg", ""); // a CIFS mount marks every file executable
    fs::create_symlink("bild.jpg", dir.file("verweis.jpg"));
    executable("skript.sh", "#!/bin/sh\necho\n");
    executable("programm", "\177ELF");
    executable("start.desktop", "[Desktop Entry]\nType=Application\nExec=sh\n");
    // A folder with a picture's name: the extension alone must not be enough.
    fs::create_directories(dir.file("a.jpg"));
    // Each place brings its own extensions. Galerie is given .HTM and still has to take p1.htm, so
    // case does not count, while alt.htm in the help folder is refused although the other place
    // would take its extension.
    const std::vector<OpenablePlace> places = {HelpPages(program), {dir.file("Galerie"), {".HTM"}}};

    // The expected address is built by Qt from the plain path, so blanks, umlauts and characters
    // such as & and ; are compared in the form Qt writes them.
    const auto file = [&](const char* name) {
        return QUrl::fromLocalFile(QString::fromStdString(dir.file(name))).toString().toStdString();
    };
    struct Case {
        std::string fileOrURL;
        std::string target; // empty: refused
    };
    // Accepted targets are tidied but not resolved: "Bilder mit Ä/../kamera.jpg" comes out as
    // kamera.jpg, while verweis.jpg keeps the link's name. HTTP comes back in lower case because
    // QUrl normalises the scheme. A file address is refused even for a picture that passes as a
    // path.
    const Case cases[] = {
        {dir.file("bild.jpg"), file("bild.jpg")},
        {dir.file("Bilder mit Ä/Bild.JPEG"), file("Bilder mit Ä/Bild.JPEG")},
        {dir.file("a&b;<b>.ico"), file("a&b;<b>.ico")},
        {dir.file("Bilder mit Ä/../kamera.jpg"), file("kamera.jpg")},
        {dir.file("verweis.jpg"), file("verweis.jpg")},
        {dir.file("Programm/help/index.html"), file("Programm/help/index.html")},
        {dir.file("Programm/help/kapitel/seite.HTML"), file("Programm/help/kapitel/seite.HTML")},
        {dir.file("Galerie/p1.htm"), file("Galerie/p1.htm")},
        {"https://www.velm-software.example/seite?x=1",
         "https://www.velm-software.example/seite?x=1"},
        {"HTTP://www.velm-software.example/", "http://www.velm-software.example/"},
        {"mailto:info@velm-software.example", "mailto:info@velm-software.example"},
        // Refused:
        {dir.file("skript.sh"), ""},
        {dir.file("programm"), ""},
        {dir.file("start.desktop"), ""},
        {dir.file("a.jpg"), ""},
        {dir.file("fehlt.jpg"), ""},
        {dir.file("Programm/help/alt.htm"), ""},  // not the help pages' extension
        {dir.file("Programm/liesmich.html"), ""}, // beside the help folder
        {dir.file("Programm/help/../liesmich.html"), ""},
        {dir.file("Programm/help/hinaus.html"), ""}, // a link out of the help folder
        {"file://" + dir.file("bild.jpg"), ""},
        {"javascript:alert(1)", ""},
        {"vistrel-intern:öffnen", ""},
        {"ftp://www.velm-software.example/", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        // An empty QUrl turns into an empty string, so a refusal and an accepted target go through
        // the same comparison.
        EXPECT_EQ(ShellOpenTarget(c.fileOrURL, places).toString().toStdString(), c.target)
            << c.fileOrURL;
    }
}

// Before Qt starts xdg-open, which fails only after Qt reported success, the desktop is
// asked whether a program takes it; fake xdg-open and xdg-mime alone on PATH.
TEST(QtShellOpen, OpensOnlyWhatAProgramOfTheDesktopTakes) {
    // Two folders, because the one with the fake programs is emptied for each case while the help
    // page has to stay.
    testing::TempDir tools;
    testing::TempDir files;
    const std::string page = files.write("help/1.html", "<p>Hilfe</p>");
    // With this folder alone on PATH no installed xdg tool can answer. The fake scripts still run,
    // since they name /bin/sh in full and use nothing but commands built into the shell.
    testing::ScopedEnv path("PATH", tools.path().c_str());
    struct Case {
        const char* what;
        bool xdgOpen;
        const char* xdgMime; // its answers as sh, or nullptr for none on PATH
        std::string fileOrURL;
        ShellOpenResult result; // up to Qt's own start
        std::vector<std::string> asked;
    };
    const std::string https = "https://www.velm-software.example/";
    // In the scripts $1 is "query", $2 the kind of question and $3 its subject. This one names a
    // program for https and stays silent on everything else.
    const char* browser = "[ \"$2\" = default ] && [ \"$3\" = x-scheme-handler/https ] && "
                          "echo firefox.desktop";
    // The answer carries a charset, and the question expected next is "query default text/html",
    // so the part after the semicolon has to be cut off first. That second question gets no answer
    // here, which means no program.
    const char* htmlNamesNone = "[ \"$2\" = filetype ] && echo 'text/html; charset=utf-8'";
    const char* htmlNamesOne =
        "case \"$2 $3\" in filetype*) echo text/html;; 'default text/html') echo b.desktop;; esac";
    // No program is reported when xdg-open is absent or when xdg-mime succeeds without naming one.
    // If xdg-mime cannot be asked or fails, as with exit status 4, the answer is unknown and
    // opening goes ahead. Without xdg-open, and for a refused address, nothing is asked at all.
    const Case cases[] = {
        {"no xdg-open", false, browser, https, ShellOpenResult::NoProgram, {}},
        {"an address without a handler",
         true,
         "exit 0",
         https,
         ShellOpenResult::NoProgram,
         {"query default x-scheme-handler/https"}},
        {"a page of a type without a program",
         true,
         htmlNamesNone,
         page,
         ShellOpenResult::NoProgram,
         {"query filetype " + page, "query default text/html"}},
        {"a page of a type with a program",
         true,
         htmlNamesOne,
         page,
         ShellOpenResult::Opened,
         {"query filetype " + page, "query default text/html"}},
        {"an address with a handler",
         true,
         browser,
         https,
         ShellOpenResult::Opened,
         {"query default x-scheme-handler/https"}},
        {"no xdg-mime to ask", true, nullptr, https, ShellOpenResult::Opened, {}},
        {"xdg-mime failing",
         true,
         "exit 4",
         https,
         ShellOpenResult::Opened,
         {"query default x-scheme-handler/https"}},
        {"refused by the rule", true, browser, "javascript:alert(1)", ShellOpenResult::Refused, {}},
    };
    QtShellOpenService service(files.path().string() + "/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Programs and the log of questions from the case before must go, or a case without
        // xdg-mime would still find one. The folder comes back under the same path, so PATH stays
        // valid.
        std::filesystem::remove_all(tools.path());
        std::filesystem::create_directories(tools.path());
        const auto program = [&](const char* name, const std::string& body) {
            const std::string file = tools.write(name, "#!/bin/sh\n" + body + "\n");
            std::filesystem::permissions(file, std::filesystem::perms(0755));
        };
        if (c.xdgOpen) {
            program("xdg-open", "exit 0");
        }
        if (c.xdgMime != nullptr) {
            // The question is logged before the answer runs, so a script that ends early with
            // "exit 4" leaves its line too. The closing "exit 0" turns a failed test in the answer
            // into a success without output.
            program("xdg-mime", "printf '%s\\n' \"$*\" >> \"" + tools.file("asked") + "\"\n" +
                                    c.xdgMime + "\nexit 0");
        }
        const QUrl target = ShellOpenTarget(c.fileOrURL, {HelpPages(files.path().string())});
        // The decision is put together from its two steps here instead of calling Open, so the
        // Opened cases are checked without anything being started.
        const ShellOpenResult result = target.isEmpty()               ? ShellOpenResult::Refused
                                       : DesktopHasProgramFor(target) ? ShellOpenResult::Opened
                                                                      : ShellOpenResult::NoProgram;
        EXPECT_EQ(result, c.result);
        std::vector<std::string> asked;
        // No log file means that xdg-mime was not called, which matches an empty list in the
        // table.
        if (std::filesystem::exists(tools.file("asked"))) {
            const QString text =
                QString::fromStdString(testing::ReadFileBytes(tools.file("asked")));
            for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                asked.push_back(line.toStdString());
            }
        }
        EXPECT_EQ(asked, c.asked);
        if (c.result != ShellOpenResult::Opened) {
            // Open may ask xdg-mime again and add to the log, so this call has to come after the
            // log was read and compared.
            EXPECT_EQ(service.Open(c.fileOrURL), c.result); // before Qt is asked
        }
    }
}

// Qt's own dialog: each filter by its description as it stands, names in either case.
TEST(QtFileDialog, ShowsTheFiltersAsWrittenAndMatchesNamesInEitherCase) {
    testing::TempDir dir;
    for (const char* name : {"a.bmp", "B.BMP", "c.Jpeg", "d.jpg", "e.txt", "f.bmp.txt"}) {
        dir.write(name, "");
    }
    std::filesystem::create_directory(dir.file("Ordner"));
    QFileDialog dialog(nullptr, QStringLiteral("Bilder"), QString::fromStdString(dir.path()));
    // The filter string alternates description and patterns, separated by bars: eight parts make
    // four filters. Patterns within a part are separated by semicolons.
    SetUpFileDialog(dialog, "Alle unterstützten Bildformate|*.BMP;*.JPG;*.JPEG|"
                            "Bitmap (*.BMP)|*.BMP|Jpeg (*.JPG)|*.JPG;*.JPEG|Alle Dateien|*.*");
    // The checks that follow look into Qt's own widgets, which a native dialog would not fill.
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    dialog.show();
    EXPECT_EQ(testing::ShownFilters(dialog),
              (QStringList{"Alle unterstützten Bildformate", "Bitmap (*.BMP)", "Jpeg (*.JPG)",
                           "Alle Dateien"}));
    // One list for each filter, in the order of the string above. The folder appears under all of
    // them, so filters apply to files alone, and f.bmp.txt shows up under the last one because a
    // pattern has to match the end of the name.
    const QStringList listed[] = {
        {"Ordner", "a.bmp", "B.BMP", "c.Jpeg", "d.jpg"},
        {"Ordner", "a.bmp", "B.BMP"},
        {"Ordner", "c.Jpeg", "d.jpg"},
        {"Ordner", "a.bmp", "B.BMP", "c.Jpeg", "d.jpg", "e.txt", "f.bmp.txt"},
    };
    for (int filter = 0; filter < 4; ++filter) {
        dialog.selectNameFilter(dialog.nameFilters()[filter]);
        QStringList expected = listed[filter];
        // QStringList sorts capitals before small letters, so the first list becomes B.BMP,
        // Ordner, a.bmp, c.Jpeg, d.jpg. The tables above can keep a readable order.
        expected.sort();
        EXPECT_EQ(testing::ListedNames(dialog, expected), expected) << filter;
    }
}

// A help page that no program takes is told once, and not as a missing page.
TEST(QtHelpService, TellsOnceThatNoProgramOpensThePage) {
    // The recorders are not handed to the help service; ShowHelp reaches them while they exist, so
    // they have to be created before the call. The page is really there, so the message must name
    // its path and not claim that there is no help.
    testing::TempDir dir;
    dir.write("index.html", "<p>Inhalt</p>");
    const std::string folder = dir.path().string() + "/";
    QtHelpService help(folder);
    testing::RecordingShell shell;
    shell.answer = ShellOpenResult::NoProgram;
    testing::RecordingMessages messages;
    EXPECT_FALSE(help.ShowHelp(HelpContents));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, NoProgramText(folder + "index.html"));
}

// HelpContents leads to index.html and any other number to the page of that name, so 20 gives
// 20.html. A page that is not there is reported before the shell is involved.
TEST(QtHelpService, OpensTheContextsPageOrSaysThereIsNone) {
    testing::TempDir dir;
    dir.write("index.html", "<p>Inhalt</p>");
    dir.write("20.html", "<p>Seite 20</p>");
    std::filesystem::create_directory(dir.file("30.html")); // a folder is no page
    const std::string folder = dir.path().string() + "/";
    QtHelpService help(folder);
    testing::RecordingShell shell;
    testing::RecordingMessages messages;

    EXPECT_TRUE(help.ShowHelp(HelpContents));
    EXPECT_TRUE(help.ShowHelp(20));
    EXPECT_EQ(shell.opened, (std::vector<std::string>{folder + "index.html", folder + "20.html"}));
    EXPECT_TRUE(messages.shown.empty());

    for (int missing : {21, 30, -1}) {
        EXPECT_FALSE(help.ShowHelp(missing)) << missing;
    }
    // Still the two pages from before: the three failures reached the user as one message each and
    // did not reach the shell.
    EXPECT_EQ(shell.opened.size(), 2u);
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].text, "Für diese Seite ist keine Hilfe verfügbar.");

    // The page was found earlier through the same service, so this shows that the file is looked
    // for at each call and not remembered.
    std::filesystem::remove(dir.file("index.html"));
    EXPECT_FALSE(help.ShowHelp(HelpContents));
    EXPECT_EQ(messages.shown.size(), 4u);
}

TEST(QtMessageService, BreaksLinesAtCarriageReturnsAndAnswersWithTheButtonChosen) {
    QtMessageService service;
    QString text;
    // Show blocks until the box is answered, so the answer has to be queued beforehand. The timer
    // fires inside the box's own modal event loop, where activeModalWidget finds it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The text is copied before the click, as the box belongs to Show and is out of reach once
        // Show has returned.
        text = box->text();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QStringLiteral("&Nein")) {
                button->click();
            }
        }
    });
    MessageRequest request;
    request.kind = MessageRequest::Kind::MessageDlg;
    // A carriage return alone breaks the line, and one followed by a line feed counts once: the
    // two after "Eins" give an empty line, the pair after "Zwei" a single break.
    request.text = "Eins\r\rZwei\r\nDrei";
    request.type = TMsgDlgType::mtError;
    request.buttons = mbYes | mbNo;
    EXPECT_EQ(service.Show(request), mrNo);
    EXPECT_EQ(text, QStringLiteral("Eins\n\nZwei\nDrei"));
}

// GNOME's order puts No before Yes and Cancel before OK.
class GnomeButtonOrder final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Fixing this one hint makes the button order the same on every desktop; all other hints
        // go on to the base style.
        return hint == SH_DialogButtonLayout ? QDialogButtonBox::GnomeLayout
                                             : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Enter answers OK, else Yes, else Retry; Esc and the close box Cancel, else No, else OK.
TEST(QtMessageService, EnterAndEscAnswerAsTheClassLibrarysBoxesInAnyButtonOrder) {
    QtMessageService service;
    // The name is kept instead of the pointer because setStyle deletes the old style, so at the
    // end a new one has to be made from the name.
    const QString previous = QApplication::style()->name();
    QApplication::setStyle(new GnomeButtonOrder); // frees the style it replaces
    enum Closing { Enter, Esc, CloseBox };
    struct Case {
        TMsgDlgButtons buttons;
        Closing closing;
        int answer;
    };
    // The rows show the ranking at work: with Yes and OK together Enter gives OK, with Abort,
    // Retry and Ignore it gives Retry. Without Cancel, Esc falls back to No, and a box with
    // nothing but OK gives OK.
    const Case cases[] = {
        {mbYes | mbNo, Enter, mrYes},
        {mbYes | mbNo | mbCancel, Enter, mrYes},
        {mbOK | mbCancel, Enter, mrOk},
        {mbYes | mbOK, Enter, mrOk},
        {mbAbort | mbRetry | mbIgnore, Enter, mrRetry},
        {mbYes | mbNo | mbAbort | mbAll, Esc, mrNo},
        {mbYes | mbNo | mbAbort | mbAll, CloseBox, mrNo},
        {mbYes | mbNo | mbCancel, Esc, mrCancel},
        {mbOK, Esc, mrOk},
    };
    for (const Case& c : cases) {
        // The closing is copied into the lambda, which runs later, inside Show. Each round queues
        // exactly one answer for the one box it opens.
        QTimer::singleShot(0, [closing = c.closing] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            if (closing == CloseBox) {
                box->close();
            } else {
                QTest::keyClick(box, closing == Enter ? Qt::Key_Return : Qt::Key_Escape);
            }
        });
        MessageRequest request;
        request.kind = MessageRequest::Kind::MessageDlg;
        request.text = "Frage";
        request.type = TMsgDlgType::mtConfirmation;
        request.buttons = c.buttons;
        EXPECT_EQ(service.Show(request), c.answer) << c.buttons << " " << c.closing;
    }
    QApplication::setStyle(QStyleFactory::create(previous));
}

} // namespace
} // namespace vistrel
