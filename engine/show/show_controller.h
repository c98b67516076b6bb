#pragma once
// The presentation window's state and every decision it makes: the shown document and its
// play position, running or paused, the show timer, the display pipeline into the
// off-screen bitmap, the keys and mouse commands, the window mode, the comments box and the
// background music. The window only forwards its events here and does what ShowView is told.
//
// The player replaces two commands and adds one; its seams:
// - OnExit replaces the exit command (button, Esc); without it the window closes.
// - OnInfo shows the info window modally (button, key I); without it nothing is shown.
// - Another show in the same window: load it into Document(), StartShow(Document(), false),
//   SlydeTimer().SetInterval(ShowDelay()), NextPicture(true); CloseMusic() before.
// - The program reads its settings before it creates the window: the off-screen bitmap's
//   smooth flag comes from SmoothScale at construction.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/pictures/scaling/smooth_bitmap.h"

namespace vistrel {

class MusicPlayer;
class ShowPictureLoader;
class ShowView;
class TPicInfoObject;
class TPicture;
class TTimer;
class TVistrel;

// The virtual keys the show answers.
enum : uint16_t { VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32, VK_LEFT = 37, VK_RIGHT = 39 };

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

class ShowController {
public:
    // Everything given is borrowed and must outlive the controller. The timer is switched
    // off and gets the controller as its handler.
    ShowController(ShowView& View, TTimer& SlydeTimer, ShowPictureLoader& Loader,
                   MusicPlayer& Music);
    ~ShowController();
    ShowController(const ShowController&) = delete;
    ShowController& operator=(const ShowController&) = delete;

    // Loads the file into a new document of the controller's own and starts it running;
    // a file that does not load closes the window after its message (LoadShowDocument).
    // True when the show started.
    bool PlayFile(const std::string& FileName);
    // Starts a show with Document (borrowed). The document held before is freed when it
    // is a different one: whoever hands a document over hands that duty over with it.
    void StartShow(TVistrel* Document, bool Run);
    void NextPicture(bool Show);
    void PreviousPicture();
    // Load true: a step to the current entry; false: the shown picture laid out again.
    void ShowPicture(bool Load);
    void OpenComments();
    void CloseComments();
    void UpdateFormStyle();
    void UpdateCursor();
    void SetNavigationBarVisible(bool Value);
    void StartMusic();
    // Stops and closes the music; failures are ignored.
    void CloseMusic();

    // Commands of the buttons, keys, mouse, timer and music.
    void LastSlydeBtnClick();
    void NextSlydeBtnClick();
    void ShowPauseBtnClick();
    void ShowStartBtnClick();
    void ShowCommentsBtnClick();
    void SetDelayBtnClick();
    void ExitBtnClick();
    void InfoBtnClick();
    void EnableMusicButtonClick();
    void SlydeTimerTimer();
    void SlydeImageMouseUp(TMouseButton Button);
    void MediaPlayerNotify();
    // A key goes down in the window or its comments box; only a key seen going down acts
    // when it comes up, so a release left over from a dialog does nothing.
    void FormKeyDown(uint16_t Key);
    void FormKeyUp(uint16_t Key);
    void FormKeyPress(char Key);
    void FormResize();
    // The window is shown; its one-time work runs once, however often Qt shows it again.
    void FormShow();
    // The window is asked to close. While a dialog of the show is open it must stay, since
    // the command that opened the dialog goes on when it closes: false, and the window is
    // closed once that command has ended.
    bool FormCloseQuery();
    void FormClose();

    std::function<void()> OnExit;
    std::function<void()> OnInfo;

    TVistrel* Document() const { return FShow; }
    TTimer& SlydeTimer() const { return timer_; }
    // The off-screen picture, always the paint box's size after a step.
    TSmoothBitmap& Bitmap() { return FBitmap; }
    // Running (start button disabled) or paused.
    bool Running() const { return running_; }
    bool MusicOff() const { return FMusicOff; }
    bool CommentsWanted() const { return FCommentsWanted; }
    // The document's delay in milliseconds, at least 1 (a timer of 0 would never fire).
    uint32_t ShowDelay() const;

private:
    enum class StepDirection { Forward, Backward };
    // What was asked for while a dialog of the show was open; a close outweighs an exit.
    enum class PendingExit { None, Exit, Close };

    template <class Fn> void Guarded(Fn&& step);
    // A command that shows a dialog of the show (delay dialog, info window). An exit or a
    // close asked for meanwhile stops the show at once and comes when the command has ended.
    template <class Fn> void DialogCommand(Fn&& command);
    void DeferExit(PendingExit exit);
    void Step(StepDirection direction, bool show);
    void RunShowPicture(bool Load);
    uint8_t LoadEntryPicture(const std::string& name, const TPicInfoObject& entry,
                             TPicture& picture);
    void SkipPicture();
    void LayoutAndPresent(TPicture& picture, const TPicInfoObject& entry, bool Load);
    void PresentPicture(TPicture& picture, const TPicInfoObject& entry, bool Load, int32_t L,
                        int32_t T, int32_t W, int32_t H);
    void RenderPicture(const TPicture& picture, const TPicInfoObject& entry, bool Load, int32_t L,
                       int32_t T, int32_t W, int32_t H);
    void DrawPictureComment(const TPicInfoObject& entry);
    TPicInfoObject* CurrentEntry() const;
    int32_t ShownEntries() const;
    void FreeShow();
    void SetRunning(bool running);
    void BeforeModal();

    ShowView& view_;
    TTimer& timer_;
    ShowPictureLoader& loader_;
    MusicPlayer& music_;

    TSmoothBitmap FBitmap;
    bool FMusicOff = false;
    bool FCommentsWanted = false;
    TVistrel* FShow = nullptr;

    std::unique_ptr<TVistrel> ownShow_; // the document PlayFile made, while it is shown
    bool running_ = true;
    bool shownOnce_ = false;
    std::set<uint16_t> keysDown_;
    StepDirection lastStep_ = StepDirection::Forward;
    bool lastStepSkipped_ = false;
    int32_t skipsInRow_ = 0;
    int openDialogs_ = 0;
    PendingExit pendingExit_ = PendingExit::None;
};

} // namespace vistrel
