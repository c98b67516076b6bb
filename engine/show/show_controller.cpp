#include "engine/show/show_controller.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <utility>

#include "engine/document/document.h"
#include "engine/document/load_messages.h"
#include "engine/pictures/picture_file_names.h"
#include "engine/pictures/picture_loader.h"
#include "engine/settings/settings.h"
#include "engine/show/show_layout.h"
#include "engine/show/show_picture_loader.h"
#include "engine/show/show_view.h"
#include "engine/show/transitions.h"
#include "platform/exceptions.h"
#include "platform/file_names.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "platform/message_service.h"
#include "platform/music_player.h"
#include "platform/timer.h"

namespace vistrel {

namespace {

TRect Moved(const TRect& r, int32_t dx, int32_t dy) {
    return Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy);
}

// Whether drawing the graphic sets every pixel of its rectangle: a bitmap does (stretched
// plainly or smoothly), unless it hands its rows to a callback instead.
bool CoversItsRectangle(const TGraphic& graphic) {
    if (const auto* smooth = dynamic_cast<const TSmoothBitmap*>(&graphic)) {
        return !smooth->UseRowProc;
    }
    return dynamic_cast<const TBitmap*>(&graphic) != nullptr;
}

// Fills the canvas's bitmap with its brush except for the rectangle, in up to four bands.
void FillAround(TCanvas& canvas, const TRect& hole) {
    TBitmap& bitmap = canvas.Bitmap();
    const int32_t width = bitmap.Width();
    const int32_t height = bitmap.Height();
    const int32_t top = std::clamp(hole.Top, 0, height);
    const int32_t bottom = std::clamp(hole.Bottom, top, height);
    const int32_t left = std::clamp(hole.Left, 0, width);
    const int32_t right = std::clamp(hole.Right, left, width);
    canvas.FillRect(Rect(0, 0, width, top));
    canvas.FillRect(Rect(0, bottom, width, height));
    canvas.FillRect(Rect(0, top, left, bottom));
    canvas.FillRect(Rect(right, top, width, bottom));
}

} // namespace

ShowController::ShowController(ShowView& View, TTimer& SlydeTimer, ShowPictureLoader& Loader,
                               MusicPlayer& Music)
    : view_(View), timer_(SlydeTimer), loader_(Loader), music_(Music) {
    FBitmap.Smooth = SmoothScale;
    // The screen's format: the picture is drawn once, in the form it reaches the screen in.
    FBitmap.SetPixelFormat(pf32bit);
    timer_.SetEnabled(false);
    timer_.SetOnTimer([this] { SlydeTimerTimer(); });
    music_.SetOnNotify([this] { MediaPlayerNotify(); });
}

ShowController::~ShowController() {
    // Timer and music player outlive the controller and their handlers capture this, so both
    // handlers are cleared; a later tick or notification would otherwise call into a destroyed
    // object.
    timer_.SetEnabled(false);
    timer_.SetOnTimer(nullptr);
    music_.SetOnNotify(nullptr);
    // A borrowed document stays with its owner; only our own goes (with ownShow_).
}

// An exception that leaves a step is shown in an error box; the step switched the timer
// off first, so the show stands until the user steps or starts it again.
template <class Fn> void ShowController::Guarded(Fn&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        ShowExceptionBox(e);
    }
}

uint32_t ShowController::ShowDelay() const {
    const int32_t pause = FShow ? FShow->Pause : 1;
    // The clamp comes before the cast: a pause of 0 or -5 gives 1, while -5 cast directly would
    // become a delay of over four billion milliseconds.
    return static_cast<uint32_t>(std::max<int32_t>(pause, 1));
}

TPicInfoObject* ShowController::CurrentEntry() const {
    return FShow ? FShow->CurrentPicture() : nullptr;
}

int32_t ShowController::ShownEntries() const {
    int32_t shown = 0;
    for (int32_t i = 0; FShow && i < FShow->Count(); ++i) {
        shown += FShow->GetPicture(i)->ShowImage ? 1 : 0;
    }
    return shown;
}

void ShowController::FreeShow() {
    // A document made by PlayFile belongs to ownShow_ and must go through it; deleting it by the
    // raw pointer would leave ownShow_ to free it a second time. Any other document is deleted
    // here, so it must have been created with new.
    if (FShow == ownShow_.get()) {
        ownShow_.reset();
    } else {
        delete FShow;
    }
    FShow = nullptr;
}

void ShowController::SetRunning(bool running) {
    // Changes only the flag and the buttons; callers switch the timer themselves. With the flag
    // off, a manual step leaves the timer off.
    running_ = running;
    view_.SetStartPauseButtons(!running, running);
}

bool ShowController::PlayFile(const std::string& FileName) {
    auto document = std::make_unique<TVistrel>();
    if (!LoadShowDocument(*document, ExpandFileName(FileName))) {
        view_.Close();
        return false;
    }
    TVistrel* shown = document.get();
    // StartShow comes before the hand-over because it frees the previous show, which ownShow_ may
    // still own. Moving the new document in first would destroy the old one while FShow still
    // points at it, and FreeShow would then delete it again.
    StartShow(shown, true);
    ownShow_ = std::move(document);
    return true;
}

void ShowController::StartShow(TVistrel* Document, bool Run) {
    timer_.SetEnabled(false);
    // Starting the same document again must not free it, so only a different one is released.
    if (FShow != nullptr && FShow != Document) {
        FreeShow();
    }
    FShow = Document;
    if (FShow != nullptr) {
        // -1 marks a show that has not stepped yet; resizing and left clicks redraw nothing in
        // that state.
        FShow->Position = -1;
    }
    if (view_.CommentsBoxExists()) {
        view_.CloseCommentsBox();
    }
    FCommentsWanted = FShow != nullptr && FShow->ShowCommentsBox;
    // One millisecond brings the first picture almost at once; SlydeTimerTimer then puts the
    // document's own delay in place.
    timer_.SetInterval(1);
    timer_.SetEnabled(Run);
    // Running is set even when Run is false: the timer then stays off until the caller's first
    // NextPicture, whose Step switches it on at its end.
    SetRunning(true);
    lastStep_ = StepDirection::Forward;
    lastStepSkipped_ = false;
    skipsInRow_ = 0;

    const bool fullScreen = FShow == nullptr || FShow->StartFullScreen;
    // The window mode has to be set before UpdateFormStyle and UpdateCursor, since both ask the
    // view whether it is maximized.
    view_.SetWindowMode(fullScreen ? ShowWindowMode::FullScreen : ShowWindowMode::Window);
    UpdateFormStyle();
    SetNavigationBarVisible(FShow == nullptr || FShow->ShowNavigationBar);
    StartMusic();
    UpdateCursor();
}

void ShowController::Step(StepDirection direction, bool show) {
    timer_.SetEnabled(false);
    if (FShow == nullptr) {
        return;
    }
    lastStep_ = direction;
    lastStepSkipped_ = false;
    const auto advance = [&] {
        direction == StepDirection::Forward ? FShow->Next() : FShow->Previous();
    };
    // One move is always made, then at most Count() more past hidden entries. A show of 5 entries
    // with all of them hidden therefore ends after 6 moves instead of looping forever.
    advance();
    for (int32_t i = 0; i < FShow->Count(); ++i) {
        const TPicInfoObject* entry = CurrentEntry();
        if (entry == nullptr || entry->ShowImage) {
            break;
        }
        advance();
    }
    const TPicInfoObject* entry = CurrentEntry();
    // The search can end on a hidden entry when its bound runs out, so ShowImage is checked again.
    // With show false only the position moves.
    if (show && entry != nullptr && entry->ShowImage) {
        RunShowPicture(true);
    }
    // Read after the picture is done, so a pause pressed during a message box on the way is
    // respected. An exception skips this line and leaves the timer off.
    if (running_) {
        timer_.SetEnabled(true);
    }
}

void ShowController::NextPicture(bool Show) {
    Guarded([&] { Step(StepDirection::Forward, Show); });
}

void ShowController::PreviousPicture() {
    Guarded([&] { Step(StepDirection::Backward, true); });
}

void ShowController::ShowPicture(bool Load) {
    Guarded([&] { RunShowPicture(Load); });
}

void ShowController::RunShowPicture(bool Load) {
    const TPicInfoObject* current = CurrentEntry();
    if (current == nullptr) {
        return;
    }
    // The entry's values: a message box on the way runs an event loop.
    const TPicInfoObject entry = *current;
    const std::string name = loader_.Resolve(entry.FileName, FShow->FileName);
    TPicture picture;
    if (Load) {
        view_.SetFileLabel("");
        view_.SetMessageLabel(FShow->ShowFilenameInNavigationBar
                                  ? ExtractNamePart(name) + " wird geladen... "
                                  : "Bitte warten, Bild wird geladen... ");
        view_.RepaintLabels();
        try {
            view_.PlacePaintBoxAtClient();
        } catch (const std::bad_alloc&) {
            ShowMessage("Nicht genügend Arbeitsspeicher!");
        } catch (const EOutOfMemory&) {
            ShowMessage("Nicht genügend Arbeitsspeicher!");
        }
        const uint8_t result = LoadEntryPicture(name, entry, picture);
        if (result != LoadPictureOK) {
            if (!ShowErrorInShow) {
                SkipPicture();
                return;
            }
            int32_t width = 0;
            int32_t height = 0;
            view_.PaintBoxSize(width, height);
            DrawLoadError(picture, width, height, result);
        }
    } else {
        // Laid out again as a loaded picture would be, from 24 bits (the same pixels).
        picture.Assign(&FBitmap);
        picture.Bitmap().SetPixelFormat(pf24bit);
    }
    LayoutAndPresent(picture, entry, Load);
    if (Load) {
        skipsInRow_ = 0;
    }
    if (view_.CommentsBoxExists()) {
        view_.SetCommentsText(entry.Comment);
    }
    view_.SetMessageLabel("");
    view_.SetFileLabel(FShow->ShowFilenameInNavigationBar ? name : "");
}

// A zoomed picture is never drawn larger than the scroll box, so a JPEG picture may decode
// at 1/2, 1/4 or 1/8 as long as it still covers the box (the loader's preview rule, where
// SpeedUpJPEGPreview allows it): less to decode, to hold and to scale. A picture shown at
// its own size always decodes whole.
uint8_t ShowController::LoadEntryPicture(const std::string& name, const TPicInfoObject& entry,
                                         TPicture& picture) {
    const ScrollBoxGeometry area = view_.ScrollBox();
    if (entry.ZoomImage && area.Width > 0 && area.Height > 0) {
        // The scope object lives until the return expression has been evaluated, so it covers the
        // whole Load call and ends with this block.
        const JPEGPreviewScope scope(area.Width, area.Height);
        return loader_.Load(name, FShow->FileName, picture);
    }
    return loader_.Load(name, FShow->FileName, picture);
}

// The entry is passed over at the next tick, in the direction of the step that found it.
// After a whole round without a picture shown the show waits its delay between tries, so
// a show of unreadable files does not step every millisecond.
void ShowController::SkipPicture() {
    lastStepSkipped_ = true;
    ++skipsInRow_;
    // With 3 shown entries and a delay of 5000, the first two skips in a row retry after 1 ms; the
    // third and later ones wait 5000 ms until a load resets the count.
    timer_.SetInterval(skipsInRow_ >= ShownEntries() ? ShowDelay() : 1);
}

void ShowController::LayoutAndPresent(TPicture& picture, const TPicInfoObject& entry, bool Load) {
    const int32_t PW = picture.Width();
    const int32_t PH = picture.Height();
    const bool Z = entry.ZoomImage;
    const bool P = entry.KeepProportions;
    const bool C = entry.CenterImage;
    view_.BeginLayout(LayoutPicture(view_.ScrollBox(), PW, PH, Z, P, C).AutoScroll, Z);
    const PictureLayout layout = LayoutPicture(view_.ScrollBox(), PW, PH, Z, P, C);
    if (!layout.PaintBoxAligned) {
        view_.SetPaintBoxSize(layout.PaintBoxWidth, layout.PaintBoxHeight);
    }
    int32_t width = 0;
    int32_t height = 0;
    view_.PaintBoxSize(width, height);
    // Rendering sets every pixel: a new size needs no content.
    if (FBitmap.Width() != width || FBitmap.Height() != height) {
        FBitmap.SetSizeForOverwrite(width, height);
    }
    PresentPicture(picture, entry, Load, layout.L, layout.T, layout.W, layout.H);
}

void ShowController::PresentPicture(TPicture& picture, const TPicInfoObject& entry, bool Load,
                                    int32_t L, int32_t T, int32_t W, int32_t H) {
    RenderPicture(picture, entry, Load, L, T, W, H);
    // Only the off-screen picture stays; the loaded one goes before the transition.
    picture.SetGraphic(nullptr);
    const std::unique_ptr<BlitTarget> target = view_.PaintBoxTarget(FBitmap);
    // Transitions belong to steps; a redraw after a resize or click appears at once.
    if (FShow->UseBlendings && Load) {
        BlendRandom(FBitmap.Width(), FBitmap.Height(), *target);
    } else {
        BlendNone(FBitmap.Width(), FBitmap.Height(), *target);
    }
}

void ShowController::RenderPicture(const TPicture& picture, const TPicInfoObject& entry, bool Load,
                                   int32_t L, int32_t T, int32_t W, int32_t H) {
    TCanvas& canvas = FBitmap.Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = entry.BgColor;
    const TGraphic* graphic = picture.Graphic();
    const bool drawn = graphic != nullptr && !graphic->GetEmpty();
    const TRect place = Bounds(L, T, W, H);
    if (drawn && CoversItsRectangle(*graphic)) {
        // The background only around the picture, where it is not overwritten; after it,
        // so that the picture's drawing (on the scaling threads) touches new memory first.
        try {
            canvas.StretchDraw(place, *graphic);
        } catch (...) {
            canvas.FillRect(Rect(0, 0, FBitmap.Width(), FBitmap.Height())); // no unset pixel
            throw;
        }
        FillAround(canvas, place);
    } else {
        canvas.FillRect(Rect(0, 0, FBitmap.Width(), FBitmap.Height()));
        if (drawn) {
            canvas.StretchDraw(place, *graphic);
        }
    }
    if (Load) {
        DrawPictureComment(entry);
    }
}

void ShowController::DrawPictureComment(const TPicInfoObject& entry) {
    if (!entry.ShowComment || FShow->ShowNoDescription || entry.Comment.empty()) {
        return;
    }
    // Four black passes, shifted one pixel diagonally, form an outline under the final white text,
    // keeping it readable on light and dark pictures. The margin leaves room for the shift: in a
    // 640x480 bitmap the rectangle ends at 637,477 and the furthest pass at 638,478.
    const TRect R = Rect(0, 0, FBitmap.Width() - 3, FBitmap.Height() - 3);
    TCanvas& canvas = FBitmap.Canvas();
    canvas.Font.Name = "Arial";
    canvas.Font.SetSize(18);
    canvas.Font.Style = 0;
    canvas.Font.Color = clBlack;
    // A clear brush keeps the text passes from painting a box over the picture.
    canvas.Brush.Style = bsClear;
    // The comment is text, never an accelerator: an '&' stays visible.
    const unsigned flags = DT_WORDBREAK | DT_NOPREFIX;
    for (const TPoint offset : {TPoint{1, 1}, TPoint{-1, 1}, TPoint{-1, -1}, TPoint{1, -1}}) {
        TRect r = Moved(R, offset.X, offset.Y);
        canvas.DrawText(entry.Comment, r, flags);
    }
    canvas.Font.Color = clWhite;
    TRect r = R;
    canvas.DrawText(entry.Comment, r, flags);
}

void ShowController::OpenComments() {
    const TPicInfoObject* entry = CurrentEntry();
    const std::string text = entry ? entry->Comment : std::string();
    if (view_.CommentsBoxExists()) {
        view_.SetCommentsText(text);
    } else {
        view_.OpenCommentsBox(text);
    }
    FCommentsWanted = true;
}

void ShowController::CloseComments() {
    view_.CloseCommentsBox();
    FCommentsWanted = false;
}

void ShowController::UpdateFormStyle() {
    view_.SetStayOnTop(!view_.IsMaximized());
}

void ShowController::UpdateCursor() {
    view_.SetCursorHidden(HideMouseCursor && view_.IsMaximized());
}

void ShowController::SetNavigationBarVisible(bool Value) {
    view_.SetNavigationBarVisible(Value);
}

void ShowController::StartMusic() {
    // Disabled first, so each early return below leaves the button off; only music that is really
    // playing enables it.
    view_.SetMusicButtonEnabled(false);
    // A show without music of its own does not keep the last show's music playing.
    music_.Close();
    if (FShow == nullptr || !FShow->PlayMusic || FShow->MusicFileName.empty()) {
        return;
    }
    const std::string name = loader_.Resolve(FShow->MusicFileName, FShow->FileName);
    if (name.empty()) {
        return;
    }
    if (!music_.Open(name) || !music_.Play()) {
        music_.Close();
        return;
    }
    // This song has not been switched off yet.
    FMusicOff = false;
    view_.SetMusicButtonEnabled(true);
}

void ShowController::CloseMusic() {
    music_.Stop();
    music_.Close();
}

void ShowController::MediaPlayerNotify() {
    // A stopped player can mean the song's end or the user's stop; FMusicOff tells them apart, so
    // only a song that ended by itself is repeated.
    if (FShow != nullptr && music_.Mode() == TMPModes::mpStopped && FShow->AutoRewind &&
        !FMusicOff) {
        music_.Play();
    }
}

void ShowController::EnableMusicButtonClick() {
    if (!music_.IsOpen()) {
        return;
    }
    if (music_.Mode() == TMPModes::mpStopped) {
        FMusicOff = false;
        music_.Play();
    } else {
        // Set before Stop, so that a notification caused by stopping already finds the flag and
        // does not restart the song.
        FMusicOff = true;
        music_.Stop();
    }
}

void ShowController::LastSlydeBtnClick() {
    PreviousPicture();
}

void ShowController::NextSlydeBtnClick() {
    NextPicture(true);
}

void ShowController::ShowPauseBtnClick() {
    timer_.SetEnabled(false);
    SetRunning(false);
}

void ShowController::ShowStartBtnClick() {
    // The interval stays as the last tick, skip or delay dialog left it.
    timer_.SetEnabled(true);
    SetRunning(true);
}

void ShowController::ShowCommentsBtnClick() {
    Guarded([&] {
        if (view_.CommentsBoxExists()) {
            CloseComments();
        } else {
            OpenComments();
        }
    });
}

// A key held when a dialog opens comes up in the dialog.
void ShowController::BeforeModal() {
    keysDown_.clear();
    // A window kept on top could cover the dialog; the commands restore the state through
    // UpdateFormStyle afterwards.
    view_.SetStayOnTop(false);
}

// The window would otherwise go inside the dialog's event loop, under the command that is
// still to return into it.
template <class Fn> void ShowController::DialogCommand(Fn&& command) {
    // Counts down in a destructor, so the count is right even when an exception passes; a count
    // left too high would block closing for good.
    struct Closed {
        int& openDialogs;
        ~Closed() { --openDialogs; }
    };
    ++openDialogs_;
    {
        const Closed closed{openDialogs_};
        Guarded(command);
    }
    // Only the outermost command acts on a deferred request, once no dialog is left to return into
    // the window.
    if (openDialogs_ > 0) {
        return;
    }
    // The request is cleared before it is carried out, so it cannot come up again after a later
    // dialog.
    const PendingExit pending = std::exchange(pendingExit_, PendingExit::None);
    if (pending == PendingExit::Close) {
        view_.Close();
    } else if (pending == PendingExit::Exit) {
        ExitBtnClick();
    }
}

void ShowController::DeferExit(PendingExit exit) {
    timer_.SetEnabled(false);
    // Relies on the declaration order None, Exit, Close: an exit asked for after a close does not
    // replace it.
    pendingExit_ = std::max(pendingExit_, exit);
}

void ShowController::SetDelayBtnClick() {
    if (FShow == nullptr) {
        return;
    }
    DialogCommand([&] {
        BeforeModal();
        view_.ShowDelayDialog(*FShow);
        timer_.SetInterval(ShowDelay());
        UpdateFormStyle();
    });
}

void ShowController::ExitBtnClick() {
    if (openDialogs_ > 0) {
        DeferExit(PendingExit::Exit);
        return;
    }
    Guarded([&] {
        if (OnExit) {
            OnExit();
        } else {
            view_.Close();
        }
    });
}

void ShowController::InfoBtnClick() {
    DialogCommand([&] {
        BeforeModal();
        if (OnInfo) {
            OnInfo();
        }
        UpdateFormStyle();
    });
}

void ShowController::SlydeTimerTimer() {
    timer_.SetEnabled(false);
    // Set before the step, because SkipPicture may shorten the interval to 1; the other order
    // would overwrite that.
    timer_.SetInterval(ShowDelay());
    // Ticks normally go forward. Only a backward step that met an unreadable picture continues
    // backward, or the user would be sent back to where they came from.
    if (lastStepSkipped_ && lastStep_ == StepDirection::Backward) {
        PreviousPicture();
    } else {
        NextPicture(true);
    }
}

void ShowController::SlydeImageMouseUp(TMouseButton Button) {
    Guarded([&] {
        if (Button == TMouseButton::mbLeft) {
            SetNavigationBarVisible(!view_.NavigationBarVisible());
            const TPicInfoObject* entry = CurrentEntry();
            // Toggling the bar can change the space available, so a zoomed picture is laid out
            // again; an unzoomed one keeps its size.
            if (FShow != nullptr && FShow->Position != -1 && entry != nullptr && entry->ZoomImage) {
                RunShowPicture(false);
            }
        } else if (Button == TMouseButton::mbRight) {
            view_.SetWindowMode(view_.IsMaximized() ? ShowWindowMode::Window
                                                    : ShowWindowMode::FullScreen);
            UpdateFormStyle();
        }
    });
}

void ShowController::FormKeyDown(uint16_t Key) {
    keysDown_.insert(Key);
}

void ShowController::FormKeyUp(uint16_t Key) {
    if (keysDown_.erase(Key) == 0) {
        return;
    }
    switch (Key) {
    case VK_ESCAPE:
        ExitBtnClick();
        break;
    case VK_SPACE:
        // Asks the timer and not running_: after an error the show stands with running_ still set,
        // and the space key then has to start it again.
        if (timer_.Enabled()) {
            ShowPauseBtnClick();
        } else {
            ShowStartBtnClick();
        }
        break;
    case VK_LEFT:
        LastSlydeBtnClick();
        break;
    case VK_RIGHT:
        NextSlydeBtnClick();
        break;
    default:
        break;
    }
}

void ShowController::FormKeyPress(char Key) {
    // The cast is needed because toupper is undefined for negative values, which characters above
    // 127 have where char is signed.
    switch (std::toupper(static_cast<unsigned char>(Key))) {
    case 'I':
        InfoBtnClick();
        break;
    case 'K':
        ShowCommentsBtnClick();
        break;
    case 'M':
        EnableMusicButtonClick();
        break;
    case 'P':
        SetDelayBtnClick();
        break;
    default:
        break;
    }
}

void ShowController::FormResize() {
    const TPicInfoObject* entry = CurrentEntry();
    if (FShow != nullptr && FShow->Position != -1 && entry != nullptr && entry->ZoomImage) {
        ShowPicture(false);
    }
    UpdateCursor();
}

void ShowController::FormShow() {
    // Without a show the flag stays unset, so the one-time work is still done when the window is
    // shown again with a document.
    if (shownOnce_ || FShow == nullptr) {
        return;
    }
    shownOnce_ = true;
    if (FShow->ShowCommentsBox && FCommentsWanted) {
        Guarded([&] { OpenComments(); });
    }
}

bool ShowController::FormCloseQuery() {
    if (openDialogs_ == 0) {
        return true;
    }
    DeferExit(PendingExit::Close);
    return false;
}

void ShowController::FormClose() {
    // Stopped here so that no tick steps the show behind a closed window.
    timer_.SetEnabled(false);
    if (view_.CommentsBoxExists()) {
        CloseComments();
    }
}

} // namespace vistrel
