// The player's exit and info commands over the show controller with a fake window: another
// show chosen after exit plays in the same window and document, anything else ends it.
#include "player/player_show.h"

#include <deque>

#include "engine/document/document.h"
#include "tests/engine/show_test_fixture.h"
#include "tests/support/temp_dir.h"

namespace vistrel::testing {
namespace {

// Sets up a first show of two pictures with music playing. The dialog, the info window and closing
// are lambdas that count calls or act on the fake view, so a test can steer the choice after exit
// through answers.
class PlayerShowTest : public ShowFixture {
protected:
    PlayerShowTest() {
        Add("a.bmp");
        Add("b.bmp");
        doc->Pause = 3000;
        music.open = true; // as if the first show had music
        music.mode = TMPModes::mpPlaying;
    }

    // Builds the commands on the first call and returns the same object afterwards. Its lambdas
    // capture the fixture, which owns it.
    PlayerShow& Commands() {
        if (!commands_) {
            PlayerShowServices services;
            services.ChooseShowFile = [this] {
                ++dialogs;
                // With no answer left the dialog returns an empty name, which is what a cancelled
                // dialog gives.
                const std::string name = answers.empty() ? "" : answers.front();
                if (!answers.empty()) {
                    answers.pop_front();
                }
                return name;
            };
            services.ShowInfo = [this] {
                ++infos;
                // The style has to be read here, while the info window counts as open. After the
                // command it is already restored.
                stayOnTopDuringInfo = view.stayOnTop;
            };
            services.CloseWindow = [this] { view.Close(); };
            commands_ = std::make_unique<PlayerShow>(Show(), std::move(services));
        }
        return *commands_;
    }

    // A show of x.bmp (crossed), y.bmp and z.bmp with its own delay.
    std::string WriteNextShow(bool commentsBox = false) {
        TVistrel next;
        for (const char* name : {"x.bmp", "y.bmp", "z.bmp"}) {
            // Makes the name known to the fake loader, since no picture file is written to disk.
            loader.files[name] = {};
            TPicInfoObject entry;
            entry.FileName = name;
            entry.ShowImage = name[0] != 'x';
            next.Add(entry);
        }
        next.Pause = 1234;
        next.ShowCommentsBox = commentsBox;
        const std::string name = dir.file("Weiter.vsq");
        EXPECT_TRUE(next.SaveToFile(name));
        return name;
    }

    // The first show running with its first picture.
    void StartFirstShow() {
        // The commands must exist before the show runs, or Esc and the info key would not reach
        // the services above.
        Commands();
        Start();
        // The first picture is not loaded by Start() itself but by the timer's first tick.
        timer.Advance(1);
        ASSERT_EQ(LastLoaded(), "a.bmp");
    }

    TempDir dir;
    std::deque<std::string> answers;
    int dialogs = 0;
    int infos = 0;
    // Starts as true, so that a false after the command proves the info service ran with the style
    // taken away.
    bool stayOnTopDuringInfo = true;

private:
    std::unique_ptr<PlayerShow> commands_;
};

TEST_F(PlayerShowTest, WithoutChoosingAnotherShowEscClosesTheWindow) {
    StartFirstShow();
    Key(VK_ESCAPE);
    EXPECT_EQ(view.closes, 1);
    EXPECT_EQ(dialogs, 0);
}

TEST_F(PlayerShowTest, AfterExitACancelledOrMissingChoiceClosesWithTheMusicOffAndTheShowStanding) {
    ChooseNewVistrelAfterExit = true;
    // The first answer is a cancelled dialog, the second a name without a file. Both must end the
    // same way.
    for (const std::string& answer : {std::string(), dir.file("fehlt.vsq")}) {
        view.closes = 0;
        // The pass before has closed the music. It is opened again so that the check below means
        // something in the second pass too.
        music.open = true;
        answers = {answer};
        StartFirstShow();
        Key(VK_ESCAPE);
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(view.closes, 1) << answer;
        EXPECT_FALSE(timer.Enabled());
        EXPECT_FALSE(music.IsOpen());
        // A missing choice is not a failed load: the first show is still in the document.
        EXPECT_FALSE(Commands().LoadFailed());
        dialogs = 0;
    }
}

TEST_F(PlayerShowTest, AfterExitTheChosenShowPlaysInTheSameDocumentFromItsFirstShownPicture) {
    ChooseNewVistrelAfterExit = true;
    answers = {WriteNextShow()};
    StartFirstShow();
    TVistrel* before = Show().Document();
    Key(VK_ESCAPE);
    EXPECT_EQ(view.closes, 0);
    // The pointer is the same but the count goes from two to three: the document is refilled, not
    // replaced, so pointers to it stay valid.
    EXPECT_EQ(Show().Document(), before);
    EXPECT_EQ(doc->Count(), 3);
    EXPECT_EQ(LastLoaded(), "y.bmp"); // at once, passing over the crossed x.bmp
    EXPECT_TRUE(timer.Enabled());
    EXPECT_TRUE(Show().Running());
    // The next tick follows the delay stored in the new show, counted from y.bmp, and not the 3000
    // ms of the first.
    EXPECT_EQ(timer.NextTickIn(), 1234u);
    timer.Advance(1234);
    EXPECT_EQ(LastLoaded(), "z.bmp");
}

TEST_F(PlayerShowTest, TheNextShowClosesTheCommentsBoxAndDoesNotOpenItAgain) {
    StartFirstShow();
    Show().FormKeyPress('K');
    ASSERT_TRUE(view.commentsBox);
    // The file itself asks for the comments box, yet it must stay closed. The single opening
    // counted below is the one from the K key.
    EXPECT_TRUE(Commands().OpenNextShow(WriteNextShow(true)));
    EXPECT_FALSE(view.commentsBox);
    EXPECT_EQ(view.commentsOpened, 1);
}

TEST_F(PlayerShowTest, AShowThatDoesNotLoadClosesTheWindowAfterTheLoadersMessage) {
    StartFirstShow();
    // This file exists but is no show, so it gets as far as the loader. Unlike a missing choice,
    // that sets LoadFailed().
    const std::string broken = dir.write("Kaputt.vsq", "Dies ist keine Schau.");
    EXPECT_FALSE(Commands().OpenNextShow(broken));
    EXPECT_EQ(view.closes, 1);
    EXPECT_TRUE(Commands().LoadFailed());
    EXPECT_FALSE(messages.shown.empty());
}

TEST_F(PlayerShowTest, TheInfoWindowOpensWithTheNormalFormStyleAndTheStyleComesBack) {
    doc->StartFullScreen = false; // a window stays on top of the others
    StartFirstShow();
    ASSERT_TRUE(view.stayOnTop);
    Show().FormKeyPress('i');
    EXPECT_EQ(infos, 1);
    EXPECT_FALSE(stayOnTopDuringInfo);
    EXPECT_TRUE(view.stayOnTop);
}

} // namespace
} // namespace vistrel::testing
