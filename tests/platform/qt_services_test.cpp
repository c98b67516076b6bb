// The Qt timer under a real event loop, what the Qt shell-open service hands on, and which
// help page the help service opens.
#include "platform/qt/qt_help_service.h"
#include "platform/qt/qt_shell_open.h"
#include "platform/qt/qt_timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/recording_messages.h"
#include "tests/support/recording_shell.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

// Runs the event loop until `done` or about two seconds have passed.
template <typename Done> void RunEventsUntil(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
}

TEST(QtTimer, FiresThroughTheEventLoop) {
    QtTimer timer;
    int ticks = 0;
    timer.SetInterval(5);
    timer.SetOnTimer([&] { ++ticks; });
    RunEventsUntil([&] { return ticks >= 3; });
    EXPECT_GE(ticks, 3);
}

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
        timer.reset();
    });
    RunEventsUntil([&] { return timer == nullptr; });
    ASSERT_EQ(timer, nullptr);
    QCoreApplication::processEvents(); // the deferred deletion of the QTimer
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ticks, 1);
}

TEST(QtShellOpen, FileNamesBecomeLocalFileUrlsOfTheirAbsoluteName) {
    EXPECT_EQ(ShellOpenTarget("/tmp/Bilder mit Ä/index.html"),
              QUrl::fromLocalFile("/tmp/Bilder mit Ä/index.html"));
    EXPECT_EQ(ShellOpenTarget("index.html"),
              QUrl::fromLocalFile(QDir::current().absoluteFilePath("index.html")));
    // "<b>" or "&" in a file name are just characters of the name.
    EXPECT_EQ(ShellOpenTarget("/tmp/a&b;<b>.html").toLocalFile(), "/tmp/a&b;<b>.html");
}

TEST(QtShellOpen, AddressesStayAsGiven) {
    EXPECT_EQ(ShellOpenTarget("https://www.velm-software.example/seite?x=1").toString(),
              "https://www.velm-software.example/seite?x=1");
    EXPECT_EQ(ShellOpenTarget("mailto:info@velm-software.example").scheme(), "mailto");
    EXPECT_TRUE(ShellOpenTarget("").isEmpty());
}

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
    EXPECT_EQ(shell.opened.size(), 2u);
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].text, "Für diese Seite ist keine Hilfe verfügbar.");

    std::filesystem::remove(dir.file("index.html"));
    EXPECT_FALSE(help.ShowHelp(HelpContents));
    EXPECT_EQ(messages.shown.size(), 4u);
}

} // namespace
} // namespace vistrel
