// The show's decisions: stepping, running and pausing, the timer, keys and mouse, the
// window mode, the comments box, the music, and the faults mended on the way.
#include "tests/engine/show_test_fixture.h"

#include "tests/support/temp_dir.h"

#include <functional>
#include <vector>

namespace vistrel::testing {
namespace {

using ShowControllerTest = ShowFixture;

// The show's dialogs, opened by their keys; Pause is what the dialog leaves as the delay.
struct DialogCase {
    const char* name;
    char key;
    int32_t pause;
};
// The delay dialog changes the delay from 5000 to 3000, whereas the info window leaves it at the
// 5000 that the fixture sets. The tests run over both to cover a changed and an unchanged delay.
constexpr DialogCase Dialogs[] = {{"delay dialog", 'P', 3000}, {"info window", 'I', 5000}};

// Gives both dialog tests three visible pictures and a delay of 5000 ms, and lets them run code
// while a dialog is open.
class ShowDialogTest : public ShowFixture {
protected:
    ShowDialogTest() {
        Add("a.bmp");
        Add("b.bmp");
        Add("c.bmp");
        doc->Pause = 5000;
    }

    // Opens the dialog; inside runs while it is open, before it closes with its delay.
    void WhileOpen(const DialogCase& dialog, std::function<void()> inside) {
        // Both hooks are set whichever dialog is meant, as the key decides which one is called.
        // Only the delay dialog writes a delay back, and it does so after inside has run.
        view.onDelayDialog = [&](TVistrel& show) {
            inside();
            show.Pause = dialog.pause;
        };
        Show().OnInfo = inside;
        Show().FormKeyPress(dialog.key);
        // The key press returns only when the dialog has ended, so the hooks can go now. They must
        // not stay, because inside refers to local variables of the calling test.
        view.onDelayDialog = nullptr;
        Show().OnInfo = nullptr;
    }
};

TEST_F(ShowDialogTest, ATickWhileADialogIsOpenStepsTheShowBehindItAndItRunsOn) {
    Start();
    timer.Advance(1);
    for (const DialogCase& dialog : Dialogs) {
        const size_t loads = loader.loads.size();
        size_t loadsInside = 0;
        WhileOpen(dialog, [&] {
            // Exactly one delay passes while the dialog is open, so exactly one step must happen
            // behind it.
            timer.Advance(5000);
            loadsInside = loader.loads.size();
        });
        EXPECT_EQ(loadsInside, loads + 1) << dialog.name;
        EXPECT_EQ(Show().Document(), doc.get()) << dialog.name;
        EXPECT_TRUE(timer.Enabled()) << dialog.name;
        // A changed delay counts from the dialog's end.
        EXPECT_EQ(timer.NextTickIn(), static_cast<uint32_t>(dialog.pause)) << dialog.name;
        timer.Advance(dialog.pause);
        EXPECT_EQ(loader.loads.size(), loads + 2) << dialog.name;
        // The delay dialog leaves 3000 behind. Both the document and the timer go back to 5000, so
        // that the next dialog again sees one tick in its 5000 ms.
        doc->Pause = 5000;
        timer.SetInterval(5000);
    }
}

TEST_F(ShowDialogTest, AnExitWhileADialogIsOpenStopsTheShowAndClosesOnlyAfterTheDialog) {
    struct ExitCase {
        const char* name;
        bool exitHook;
        bool fromOutside; // the window is closed, not the exit command given
    };
    int exits = 0;
    for (const DialogCase& dialog : Dialogs) {
        for (const ExitCase exit :
             {ExitCase{"exit command", false, false}, ExitCase{"the player's exit", true, false},
              ExitCase{"window closed", false, true}}) {
            Start();
            timer.Advance(1);
            view.closes = 0;
            exits = 0;
            // With a hook the exit is reported to it and the window is not closed; without one the
            // view is asked to close. The two counters below must therefore never both rise.
            Show().OnExit = exit.exitHook ? std::function<void()>([&] { ++exits; }) : nullptr;
            const size_t loads = loader.loads.size();
            bool closeRefused = false;
            // Starts at -1, so a dialog that never opened cannot pass for one in which no exit
            // happened.
            int endedInside = -1;
            WhileOpen(dialog, [&] {
                if (exit.fromOutside) {
                    // A close from outside is refused while the dialog is open, but it is
                    // remembered and carried out once the dialog has ended.
                    closeRefused = !Show().FormCloseQuery();
                } else {
                    Show().ExitBtnClick();
                }
                endedInside = view.closes + exits;
                // Twenty delays go by after the exit. Had the timer been left on, further pictures
                // would be loaded behind the dialog.
                timer.Advance(100000);
            });
            const std::string what = std::string(dialog.name) + ", " + exit.name;
            EXPECT_EQ(endedInside, 0) << what;
            EXPECT_EQ(closeRefused, exit.fromOutside) << what;
            EXPECT_EQ(loader.loads.size(), loads) << what; // no step after the exit
            EXPECT_FALSE(timer.Enabled()) << what;
            EXPECT_EQ(view.closes, exit.exitHook ? 0 : 1) << what;
            EXPECT_EQ(exits, exit.exitHook ? 1 : 0) << what;
            // With the dialog gone the window may close, and FormClose then ends this show before
            // the next case starts another.
            EXPECT_TRUE(Show().FormCloseQuery()) << what;
            Show().FormClose();
        }
    }
}

TEST_F(ShowControllerTest, StepsOverHiddenEntriesAndWrapsInBothDirections) {
    Add("a.bmp");
    Add("b.bmp", false);
    Add("c.bmp");
    Add("d.bmp", false);
    // Start(false) leaves the timer off, so only the calls below move the show.
    Start(false);
    struct StepCase {
        bool forward;
        const char* shown;
    };
    // The entries stand at positions 0 to 3, with 1 and 3 hidden. No picture is shown yet, so the
    // first step forward gives a; the later ones pass over the hidden ones in the direction of the
    // step.
    const std::vector<StepCase> steps = {
        {true, "a.bmp"},  {true, "c.bmp"},  {true, "a.bmp"},  // over d and around the end
        {false, "c.bmp"}, {false, "a.bmp"}, {false, "c.bmp"}, // over b and around the start
    };
    for (const StepCase& step : steps) {
        if (step.forward) {
            Show().NextPicture(true);
        } else {
            Show().PreviousPicture();
        }
        EXPECT_EQ(LastLoaded(), step.shown);
        EXPECT_EQ(view.fileLabel, std::string(FakePictureLoader::Folder) + step.shown);
        EXPECT_EQ(view.messageLabel, "");
    }
    // One load for each step: a hidden entry is passed over without being loaded.
    EXPECT_EQ(loader.loads.size(), steps.size());
}

TEST_F(ShowControllerTest, FirstPictureAfterOneMillisecondThenEveryPauseWithTheTimerOffWhileBusy) {
    Add("a.bmp");
    Add("b.bmp");
    doc->Pause = 700;
    Start();
    EXPECT_TRUE(timer.Enabled());
    // The first picture does not wait for the document's delay. The timer starts with 1 ms, and
    // the step then sets it to the 700.
    EXPECT_EQ(timer.NextTickIn(), 1u);
    EXPECT_TRUE(loader.loads.empty());

    timer.Advance(1);
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"a.bmp"}));
    EXPECT_EQ(timer.Interval(), 700u);
    EXPECT_EQ(timer.NextTickIn(), 700u);
    // One millisecond short of the delay nothing may happen; the next one brings the second
    // picture.
    timer.Advance(699);
    EXPECT_EQ(loader.loads.size(), 1u);
    timer.Advance(1);
    EXPECT_EQ(LastLoaded(), "b.bmp");

    // Neither the load nor the transition (more than one copy) ran with the timer on.
    EXPECT_EQ(loader.timerAtLoad, (std::vector<bool>{false, false}));
    ASSERT_EQ(view.presented.size(), 2u);
    for (const auto& p : view.presented) {
        EXPECT_GT(p.copies, 1u);
        EXPECT_FALSE(p.timerEnabled);
    }
}

TEST_F(ShowControllerTest, SpacePausesAndStartsAndOnlyARunningShowRearmsTheTimer) {
    Add("a.bmp");
    Add("b.bmp");
    Add("c.bmp");
    Start();
    timer.Advance(1);
    EXPECT_FALSE(view.startEnabled);
    EXPECT_TRUE(view.pauseEnabled);

    Key(VK_SPACE);
    EXPECT_FALSE(Show().Running());
    EXPECT_FALSE(timer.Enabled());
    EXPECT_TRUE(view.startEnabled);
    EXPECT_FALSE(view.pauseEnabled);

    Key(VK_RIGHT); // steps while paused, timer stays off
    EXPECT_EQ(LastLoaded(), "b.bmp");
    EXPECT_FALSE(timer.Enabled());
    // Far more than one delay passes to prove that the step by key has not armed the timer of a
    // paused show.
    timer.Advance(100000);
    EXPECT_EQ(loader.loads.size(), 2u);

    Key(VK_SPACE); // runs again; the next step comes one delay later
    EXPECT_TRUE(Show().Running());
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(loader.loads.size(), 2u);
    timer.Advance(doc->Pause);
    EXPECT_EQ(LastLoaded(), "c.bmp");

    // In a running show a step by key arms the timer again.
    Key(VK_LEFT);
    EXPECT_EQ(LastLoaded(), "b.bmp");
    EXPECT_TRUE(timer.Enabled());
}

TEST_F(ShowControllerTest, AKeyActsOnReleaseOnlyWhenTheShowSawItGoDown) {
    Add("a.bmp");
    Add("b.bmp");
    Start();
    timer.Advance(1);

    // Releases that come from a dialog or another window.
    Show().FormKeyUp(VK_ESCAPE);
    Show().FormKeyUp(VK_RIGHT);
    Show().FormKeyUp(VK_SPACE);
    EXPECT_EQ(view.closes, 0);
    EXPECT_EQ(loader.loads.size(), 1u);
    EXPECT_TRUE(Show().Running());

    // Esc held when the delay dialog opens comes up in the dialog.
    Show().FormKeyDown(VK_ESCAPE);
    Show().FormKeyPress('p');
    EXPECT_EQ(view.delayDialogs, 1);
    Show().FormKeyUp(VK_ESCAPE);
    EXPECT_EQ(view.closes, 0);

    Key(VK_ESCAPE);
    EXPECT_EQ(view.closes, 1);
}

TEST_F(ShowControllerTest, NothingIsDereferencedWithoutADocumentOrAPictureToShow) {
    // Every command, before any show, in an empty show and in one with every mark off.
    const auto everyCommand = [&] {
        // Space comes twice, so that the show is paused and started again and goes on to the other
        // commands running.
        for (uint16_t key : {VK_LEFT, VK_RIGHT, VK_SPACE, VK_SPACE}) {
            Key(key);
        }
        for (char c : std::string("ikkmpIMP")) {
            Show().FormKeyPress(c);
        }
        Show().SlydeImageMouseUp(TMouseButton::mbLeft);
        Show().SlydeImageMouseUp(TMouseButton::mbRight);
        Show().SlydeImageMouseUp(TMouseButton::mbMiddle);
        Show().FormResize();
        Show().FormShow();
        Show().MediaPlayerNotify();
        Show().OpenComments();
        Show().CloseComments();
        // Lets a timer that one of the commands started tick several times, which covers steps by
        // tick as well as by key.
        timer.Advance(20000);
    };
    everyCommand();
    Start();
    everyCommand();
    // With only hidden entries the search for the next picture has to give up after one round. It
    // moves the position but must neither loop forever nor load a file.
    Add("a.bmp", false);
    Add("b.bmp", false);
    Start();
    const int32_t before = doc->Position;
    everyCommand();
    EXPECT_NE(doc->Position, before); // stepping cycles through the positions
    EXPECT_TRUE(loader.loads.empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ShowControllerTest, AShowOfUnreadablePicturesWaitsItsDelayAfterAWholeRound) {
    FakePictureLoader::File unreadable;
    unreadable.result = 1;
    Add("a.bmp", true, unreadable);
    Add("h.bmp", false);
    Add("b.bmp", true, unreadable);
    Start();
    timer.Advance(1);
    // After a failed load the timer is set to 1 ms, so that one bad file does not leave a gap of a
    // whole delay.
    EXPECT_EQ(timer.NextTickIn(), 1u); // skipped at once
    timer.Advance(1);
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"a.bmp", "b.bmp"}));
    // Both visible entries have failed by now. Going on at 1 ms would keep the show loading
    // without rest, so it waits the normal delay; the hidden entry does not count for the round.
    EXPECT_EQ(timer.NextTickIn(), 5000u); // a whole round without a picture
    EXPECT_EQ(view.messageLabel, "b.bmp wird geladen... ");
    EXPECT_TRUE(view.presented.empty());
    timer.Advance(5000);
    EXPECT_EQ(loader.loads.size(), 3u);
    EXPECT_EQ(timer.NextTickIn(), 5000u);

    // As soon as one loads, the next unreadable one is passed over at once again.
    loader.files["b.bmp"].result = 0;
    timer.Advance(5000);
    EXPECT_EQ(LastLoaded(), "b.bmp");
    EXPECT_EQ(view.presented.size(), 1u);
    timer.Advance(5000);
    EXPECT_EQ(LastLoaded(), "a.bmp");
    EXPECT_EQ(timer.NextTickIn(), 1u);
}

TEST_F(ShowControllerTest, ABackwardStepPassesOverAnUnreadablePictureBackward) {
    FakePictureLoader::File unreadable;
    unreadable.result = 1;
    Add("a.bmp");
    Add("b.bmp", true, unreadable);
    Add("c.bmp");
    Start();
    timer.Advance(1);
    timer.Advance(5000); // b is passed over ...
    timer.Advance(1);    // ... to c
    EXPECT_EQ(LastLoaded(), "c.bmp");

    // The failed step keeps its direction: b cannot be read, so the tick 1 ms later goes on back
    // to a instead of returning to c. Once a picture stands, the timer steps forward again.
    Key(VK_LEFT);
    timer.Advance(1);
    EXPECT_EQ(loader.loads,
              (std::vector<std::string>{"a.bmp", "b.bmp", "c.bmp", "b.bmp", "a.bmp"}));
    // Then the show goes on forward.
    timer.Advance(5000);
    EXPECT_EQ(LastLoaded(), "b.bmp");
}

TEST_F(ShowControllerTest, AnErrorPictureStandsInWhenErrorsAreShown) {
    // With this setting a failed load is not passed over. The error picture is presented in its
    // place and stays for the full delay of 5000 ms, and the loading message is cleared.
    ShowErrorInShow = true;
    FakePictureLoader::File unreadable;
    unreadable.result = 1;
    Add("a.bmp", true, unreadable);
    Start();
    timer.Advance(1);
    ASSERT_EQ(view.presented.size(), 1u);
    EXPECT_GT(view.presented[0].copies, 1u); // with a transition, like any picture
    EXPECT_EQ(view.messageLabel, "");
    EXPECT_EQ(timer.NextTickIn(), 5000u);
    // The error picture is white with black diagonals.
    EXPECT_EQ(view.ScreenPixel(400, 10), clWhite);
    EXPECT_EQ(view.ScreenPixel(1, 1), clBlack);
}

TEST_F(ShowControllerTest, OnlyAZoomedPictureMayDecodeSmallerDownToTheScrollBox) {
    Add("gezoomt.jpg");
    // A picture shown in its own size needs all its pixels, so no smaller target is recorded for
    // it. The zoomed one never needs more than the 800x600 box.
    Add("eigene Größe.jpg").ZoomImage = false;
    Start();
    timer.Advance(1);
    Show().NextPicture(true);
    EXPECT_EQ(loader.loads, (std::vector<std::string>{"gezoomt.jpg", "eigene Größe.jpg"}));
    EXPECT_EQ(loader.previewTargets, (std::vector<std::string>{"800x600", ""}));
    EXPECT_FALSE(JPEGPreviewMode); // the preview's own setting is back
}

TEST_F(ShowControllerTest, ADelayOfZeroOrBelowIsTheSmallestDelay) {
    Add("a.bmp");
    Start();
    struct DelayCase {
        int32_t pause;
        uint32_t interval;
    };
    // Delays below 1 are raised to 1, so both 0 and -5 give an interval of 1 ms; larger values
    // pass unchanged.
    for (const DelayCase c : {DelayCase{0, 1}, DelayCase{-5, 1}, DelayCase{1, 1},
                              DelayCase{700, 700}, DelayCase{999999999, 999999999}}) {
        doc->Pause = c.pause;
        // Runs to the next tick, however far it is, because the step it causes takes over the new
        // delay.
        timer.Advance(timer.NextTickIn());
        EXPECT_EQ(timer.Interval(), c.interval) << c.pause;
        EXPECT_TRUE(timer.Enabled()) << c.pause;
    }
    // A delay set in the dialog takes another path to the timer and must get the same lower limit.
    view.onDelayDialog = [](TVistrel& show) { show.Pause = 0; };
    Show().SetDelayBtnClick();
    EXPECT_EQ(timer.Interval(), 1u);
    EXPECT_TRUE(timer.Enabled());
}

TEST_F(ShowControllerTest, TheCommentsBoxOpensOnceHowOftenTheWindowIsShown) {
    doc->ShowCommentsBox = true;
    Add("a.bmp");
    Show().FormShow(); // before the show starts: nothing
    EXPECT_EQ(view.commentsOpened, 0);
    Start();
    // The first call after the start opens the box, the second must leave it alone, so the count
    // stays at 1.
    Show().FormShow();
    Show().FormShow(); // shown again after a change of the window's flags
    EXPECT_EQ(view.commentsOpened, 1);
    EXPECT_EQ(view.commentsText, ""); // no picture yet

    timer.Advance(1);
    EXPECT_EQ(view.commentsText, "Kommentar zu a.bmp");
    // K switches the box in both directions, in either case of the letter. Opened again, the box
    // shows the comment of the current picture at once, without waiting for the next step.
    Show().FormKeyPress('k');
    EXPECT_FALSE(view.commentsBox);
    EXPECT_FALSE(Show().CommentsWanted());
    Show().FormKeyPress('K');
    EXPECT_TRUE(view.commentsBox);
    EXPECT_EQ(view.commentsText, "Kommentar zu a.bmp");

    // Closing the show takes the box along and stops the timer.
    Show().FormClose();
    EXPECT_FALSE(view.commentsBox);
    EXPECT_FALSE(timer.Enabled());
}

TEST_F(ShowControllerTest, AnExceptionFromAStepIsShownAndTheShowStandsStill) {
    FakePictureLoader::File locked;
    locked.throws = true;
    Add("a.bmp", true, locked);
    Add("b.bmp");
    Start();
    timer.Advance(1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].type, TMsgDlgType::mtError);
    EXPECT_EQ(messages.shown[0].text, "Zugriff verweigert: a.bmp");
    // The timer was off for the load, and the exception prevents it from being armed again. So the
    // message appears once instead of with each tick.
    EXPECT_FALSE(timer.Enabled());
    timer.Advance(100000);
    EXPECT_EQ(loader.loads.size(), 1u);

    Key(VK_SPACE); // finds the timer off: starts it
    // The show moves on to b and does not try the locked file a second time.
    timer.Advance(5000);
    EXPECT_EQ(LastLoaded(), "b.bmp");
    EXPECT_TRUE(timer.Enabled());
}

TEST_F(ShowControllerTest, PlayFileStartsALoadedShowAndClosesOnOneThatDoesNotLoad) {
    TempDir dir;
    // The good file is written by the document class itself, and the braces end that object before
    // the file is read.
    const std::string good = dir.file("gut.vsq");
    {
        TVistrel saved;
        TPicInfoObject entry;
        entry.FileName = "a.bmp";
        saved.Add(entry);
        ASSERT_TRUE(saved.SaveToFile(good));
    }
    const std::string shortFile = dir.write("kurz.vsq", "VLV");

    struct FileCase {
        std::string name;
        bool starts;
    };
    for (const FileCase& c : {FileCase{dir.file("fehlt.vsq"), false}, FileCase{shortFile, false},
                              FileCase{good, true}}) {
        // The counters are cleared for each case, since the failures before would otherwise count
        // against the good file.
        messages.shown.clear();
        view.closes = 0;
        EXPECT_EQ(Show().PlayFile(c.name), c.starts) << c.name;
        EXPECT_EQ(view.closes, c.starts ? 0 : 1) << c.name;
        EXPECT_EQ(messages.shown.empty(), c.starts) << c.name;
    }
    ASSERT_NE(Show().Document(), nullptr);
    // The loaded document remembers the path it came from.
    EXPECT_EQ(Show().Document()->FileName, good);
    EXPECT_EQ(Show().Document()->Count(), 1);
    EXPECT_EQ(timer.NextTickIn(), 1u);
    // Another show replaces (and frees) the controller's own document.
    Add("b.bmp");
    // The document from PlayFile belonged to the controller, but this one stays owned by the
    // fixture, which passes only a plain pointer. The fixture's document must therefore outlive
    // the show.
    Show().StartShow(doc.get(), false);
    EXPECT_EQ(Show().Document(), doc.get());
}

TEST_F(ShowControllerTest, MusicStartsOnlyWhenThereIsSomeAndRewindsAtItsEnd) {
    struct MusicCase {
        bool playMusic;
        std::string file;
        bool exists;
        bool canOpen;
        bool plays;
    };
    // Each of the first four cases lacks exactly one condition, so each check is tested by itself:
    // wanted, named, present and accepted by the player. Only the last one meets them all and also
    // shows the music button.
    const std::vector<MusicCase> cases = {
        {false, "lied.mid", true, true, false}, // the show wants none
        {true, "", true, true, false},          // no name
        {true, "lied.mid", false, true, false}, // file missing
        {true, "lied.mid", true, false, false}, // the player cannot open it
        {true, "lied.mid", true, true, true},
    };
    for (const MusicCase& c : cases) {
        loader.otherFiles.clear();
        if (c.exists) {
            loader.otherFiles.insert("lied.mid");
        }
        music.canOpen = c.canOpen;
        doc->PlayMusic = c.playMusic;
        doc->MusicFileName = c.file;
        Start();
        EXPECT_EQ(music.mode == TMPModes::mpPlaying, c.plays) << c.file << c.exists;
        EXPECT_EQ(view.musicButton, c.plays);
    }
    // The bare name in the document is resolved against the folder of the show.
    EXPECT_EQ(music.file, std::string(FakePictureLoader::Folder) + "lied.mid");

    // At the end of the song two things decide: the document's AutoRewind, and whether the user
    // has switched the music off. Either of them can keep it from playing again.
    music.FinishSong(); // AutoRewind: plays again
    EXPECT_EQ(music.mode, TMPModes::mpPlaying);
    Show().FormKeyPress('m'); // switched off: no rewind at the end
    EXPECT_TRUE(Show().MusicOff());
    EXPECT_EQ(music.mode, TMPModes::mpStopped);
    music.FinishSong();
    EXPECT_EQ(music.mode, TMPModes::mpStopped);
    Show().EnableMusicButtonClick(); // on again
    EXPECT_FALSE(Show().MusicOff());
    EXPECT_EQ(music.mode, TMPModes::mpPlaying);

    doc->AutoRewind = false;
    music.FinishSong();
    EXPECT_EQ(music.mode, TMPModes::mpStopped);
}

TEST_F(ShowControllerTest, KeyMWithoutMusicDoesNothing) {
    Add("a.bmp");
    Start();
    Show().FormKeyPress('M');
    Show().EnableMusicButtonClick();
    // The sum shows that the player was neither started nor stopped, and the switch itself must
    // not flip either. Otherwise music would be off in a later show that has some.
    EXPECT_EQ(music.plays + music.stops, 0);
    EXPECT_FALSE(Show().MusicOff());
    EXPECT_FALSE(view.musicButton);
}

TEST_F(ShowControllerTest, WindowModeStayOnTopAndCursor) {
    HideMouseCursor = true;
    doc->StartFullScreen = false;
    Add("a.bmp");
    Start();
    // In window mode the show stays on top and keeps the cursor visible although HideMouseCursor
    // is set. Full screen turns both around.
    EXPECT_EQ(view.mode, ShowWindowMode::Window);
    EXPECT_TRUE(view.stayOnTop);
    EXPECT_FALSE(view.cursorHidden);

    Show().SlydeImageMouseUp(TMouseButton::mbRight);
    // The size change is sent by hand, as the view here has no real window to cause it. It must
    // not undo the new mode.
    Show().FormResize(); // the size change that follows
    EXPECT_EQ(view.mode, ShowWindowMode::FullScreen);
    EXPECT_FALSE(view.stayOnTop);
    EXPECT_TRUE(view.cursorHidden);
    Show().SlydeImageMouseUp(TMouseButton::mbRight);
    Show().FormResize();
    EXPECT_EQ(view.mode, ShowWindowMode::Window);
    EXPECT_TRUE(view.stayOnTop);
    EXPECT_FALSE(view.cursorHidden);

    // A modal dialog is never hidden behind the window.
    bool onTopDuringDialog = true;
    view.onDelayDialog = [&](TVistrel& show) {
        onTopDuringDialog = view.stayOnTop;
        show.Pause = 1234;
    };
    Show().FormKeyPress('P');
    EXPECT_FALSE(onTopDuringDialog);
    EXPECT_TRUE(view.stayOnTop);
    EXPECT_EQ(timer.Interval(), 1234u);

    // The flag is already false from the delay dialog, so this count is what proves that the info
    // window was opened.
    int infoShown = 0;
    Show().OnInfo = [&] {
        ++infoShown;
        onTopDuringDialog = view.stayOnTop;
    };
    Show().FormKeyPress('i');
    EXPECT_EQ(infoShown, 1);
    EXPECT_FALSE(onTopDuringDialog);
    EXPECT_TRUE(view.stayOnTop);
}

TEST_F(ShowControllerTest, LeftClickTogglesTheBarAndLaysAZoomedPictureOutAgain) {
    Add("a.bmp").ZoomImage = false;
    Add("b.bmp");
    Start();
    // The bar can be switched before a picture stands. There is nothing to lay out then, so
    // nothing may be presented.
    Show().SlydeImageMouseUp(TMouseButton::mbLeft); // before the first picture
    EXPECT_FALSE(view.navigationBar);
    EXPECT_TRUE(view.presented.empty());
    Show().SlydeImageMouseUp(TMouseButton::mbLeft);
    EXPECT_TRUE(view.navigationBar);

    timer.Advance(1); // a, not zoomed: the bar only
    // A picture in its own size does not depend on the height left by the bar, so hiding the bar
    // presents nothing new.
    Show().SlydeImageMouseUp(TMouseButton::mbLeft);
    EXPECT_EQ(view.presented.size(), 1u);

    timer.Advance(5000); // b, zoomed
    ASSERT_EQ(view.presented.size(), 2u);
    // The bar is hidden when b is laid out, which gives a height of 627. Bringing it back takes 27
    // pixels, and the picture is fitted anew to 600.
    EXPECT_EQ(Show().Bitmap().Height(), 627);
    Show().SlydeImageMouseUp(TMouseButton::mbLeft);
    EXPECT_TRUE(view.navigationBar);
    ASSERT_EQ(view.presented.size(), 3u);
    EXPECT_EQ(view.presented[2].copies, 1u); // a plain copy, no transition
    EXPECT_EQ(Show().Bitmap().Height(), 600);
    EXPECT_EQ(loader.loads.size(), 2u); // laid out from the shown picture, not reloaded
}

TEST_F(ShowControllerTest, ResizingBeforeAnyPictureStoodLaysOutNothingHarmfully) {
    FakePictureLoader::File unreadable;
    unreadable.result = 1;
    Add("a.bmp", true, unreadable);
    Start(false);
    // The only picture fails to load, so the resize and the click that follow have no picture to
    // lay out. They must still leave a bitmap as wide as the paint area.
    Show().NextPicture(true); // passed over: nothing stands yet
    Show().FormResize();
    Show().SlydeImageMouseUp(TMouseButton::mbLeft);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Show().Bitmap().Width(), view.paintWidth);
}

TEST_F(ShowControllerTest, ThePlayersNextShowStartsStoppedThenShowsItsFirstPictureAtOnce) {
    Add("h.bmp", false);
    Add("a.bmp");
    doc->Pause = 2500;
    Start(false);
    EXPECT_FALSE(timer.Enabled());
    // The show counts as running although its timer is off. That is why the step made by hand
    // below arms the timer, and the next picture follows after the full 2500 ms.
    EXPECT_TRUE(Show().Running());
    timer.SetInterval(Show().ShowDelay());
    Show().NextPicture(true);
    EXPECT_EQ(LastLoaded(), "a.bmp");
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.NextTickIn(), 2500u);
}

TEST_F(ShowControllerTest, TheExitHookReplacesClosing) {
    Add("a.bmp");
    Start();
    int exits = 0;
    Show().OnExit = [&] { ++exits; };
    // Escape takes the same way out as the exit button: the hook is called once and the view is
    // not asked to close.
    Key(VK_ESCAPE);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(view.closes, 0);
}

} // namespace
} // namespace vistrel::testing
