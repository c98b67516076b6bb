/*
 * Holds what the show controller tells its window in public fields, so a test can set the scene
 * beforehand and read the outcome afterwards. Layout calls copy the client size of `box` into the
 * paint size, while the navigation bar setter changes `box` itself. For a transfer, PaintBoxTarget
 * opens a new record in `presented` and hands out a Target, whose CopyRect calls fill that record
 * and draw on the shared `screen`. A target refers back to the view, so the view must outlive it.
 */
#pragma once
// A presentation window without a screen for the show controller's tests: it records
// what it is told, keeps a scroll box whose client area grows when the navigation bar
// goes, and a "screen" bitmap that the transitions copy to.

#include "engine/document/document.h"
#include "engine/show/show_view.h"
#include "engine/show/transitions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/timer.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vistrel::testing {

class FakeShowView final : public ShowView {
public:
    // Pixels the scroll box gains when the bar goes and loses when it returns: a height of 600
    // becomes 627, then 600 again.
    static constexpr int32_t BarHeight = 27;

    // One transfer of the off-screen picture to the screen.
    struct Presented {
        size_t copies = 0;
        // Stays false as well when the view has no timer or no copy ever came, so read it together
        // with `copies`.
        bool timerEnabled = false; // when the first copy came
    };

    void SetFileLabel(const std::string& FileName) override { fileLabel = FileName; }
    void SetMessageLabel(const std::string& Text) override { messageLabel = Text; }
    void RepaintLabels() override { ++labelRepaints; }
    bool NavigationBarVisible() const override { return navigationBar; }
    void SetNavigationBarVisible(bool Value) override {
        // Only a real change moves the box; hiding a hidden bar again must not add another 27. The
        // paint size keeps its old value until the next layout call.
        if (Value != navigationBar) {
            const int32_t change = Value ? -BarHeight : BarHeight;
            box.Height += change;
            box.ClientHeight += change;
        }
        navigationBar = Value;
    }
    void SetStartPauseButtons(bool StartEnabled, bool PauseEnabled) override {
        startEnabled = StartEnabled;
        pauseEnabled = PauseEnabled;
    }
    void SetMusicButtonEnabled(bool Value) override { musicButton = Value; }

    void SetWindowMode(ShowWindowMode Mode) override { mode = Mode; }
    // Derived from the last mode set, so a fresh view already counts as maximized.
    bool IsMaximized() const override { return mode == ShowWindowMode::FullScreen; }
    void SetStayOnTop(bool Value) override {
        stayOnTop = Value;
        // Logs repeated values too, which lets a test check the number and order of the calls; the
        // flag alone keeps just the last one.
        styles.push_back(Value);
    }
    void SetCursorHidden(bool Value) override { cursorHidden = Value; }
    void Close() override { ++closes; }

    ScrollBoxGeometry ScrollBox() const override { return box; }
    void PaintBoxSize(int32_t& Width, int32_t& Height) const override {
        Width = paintWidth;
        Height = paintHeight;
    }
    void PlacePaintBoxAtClient() override {
        paintWidth = box.ClientWidth;
        paintHeight = box.ClientHeight;
    }
    void BeginLayout(bool AutoScroll, bool Aligned) override {
        autoScroll = AutoScroll;
        aligned = Aligned;
        // The paint box starts a layout filling the client area, so a size of its own has to be
        // set after this call, not before.
        PlacePaintBoxAtClient();
    }
    void SetPaintBoxSize(int32_t Width, int32_t Height) override {
        paintWidth = Width;
        paintHeight = Height;
    }

    std::unique_ptr<BlitTarget> PaintBoxTarget(TBitmap& Picture) override {
        // The record is added before any copying, so a transfer without a single CopyRect still
        // appears, with 0 copies.
        presented.emplace_back();
        // Each axis grows on its own: an 800 x 600 screen given a 1024 x 500 picture becomes 1024
        // x 600. When the picture fits, the bitmap is left as it is and the new copies land on top
        // of earlier ones.
        if (screen.Width() < Picture.Width() || screen.Height() < Picture.Height()) {
            screen.SetPixelFormat(pf24bit);
            screen.SetSize(std::max(screen.Width(), Picture.Width()),
                           std::max(screen.Height(), Picture.Height()));
        }
        return std::make_unique<Target>(*this, Picture);
    }

    bool CommentsBoxExists() const override { return commentsBox; }
    void OpenCommentsBox(const std::string& Text) override {
        // Opening an already open box replaces its text and still counts as another opening.
        commentsBox = true;
        commentsText = Text;
        ++commentsOpened;
    }
    void CloseCommentsBox() override {
        commentsBox = false;
        commentsText.clear();
    }
    void SetCommentsText(const std::string& Text) override { commentsText = Text; }
    void ShowDelayDialog(TVistrel& Show) override {
        ++delayDialogs;
        // The hook runs inside the call, in place of the user, so its changes to the show are made
        // before the caller continues.
        if (onDelayDialog) {
            onDelayDialog(Show);
        }
    }

    // What the screen shows at a point.
    TColor ScreenPixel(int32_t x, int32_t y) const { return screen.GetPixel(x, y); }

    // Not owned: the timer must live as long as targets copy.
    const TTimer* timer = nullptr; // to record its state during transfers
    std::string fileLabel;
    std::string messageLabel;
    int labelRepaints = 0;
    bool navigationBar = true;
    bool startEnabled = true;
    bool pauseEnabled = true;
    bool musicButton = false;
    ShowWindowMode mode = ShowWindowMode::FullScreen;
    bool stayOnTop = false;
    std::vector<bool> styles;
    bool cursorHidden = false;
    int closes = 0;
    // Matches `navigationBar` starting as true: these are the sizes beside a visible bar.
    ScrollBoxGeometry box{800, 600, 800, 600};
    int32_t paintWidth = 0;
    int32_t paintHeight = 0;
    bool autoScroll = false;
    bool aligned = true;
    std::vector<Presented> presented;
    TBitmap screen;
    bool commentsBox = false;
    std::string commentsText;
    int commentsOpened = 0;
    int delayDialogs = 0;
    std::function<void(TVistrel&)> onDelayDialog;

private:
    class Target final : public BlitTarget {
    public:
        Target(FakeShowView& view, TBitmap& picture) : view_(view), picture_(picture) {}
        void CopyRect(const TRect& source, TPoint dest) override {
            // Copies are booked on the newest record, so finish one target before asking the view
            // for the next.
            Presented& p = view_.presented.back();
            // The increment comes after the comparison, so only the first copy sees 0 and samples
            // the timer; later ones just count.
            if (p.copies++ == 0 && view_.timer != nullptr) {
                p.timerEnabled = view_.timer->Enabled();
            }
            view_.screen.Canvas().CopyFrom(picture_, source, dest);
        }

    private:
        FakeShowView& view_;
        // Held by reference: each copy reads the picture as it is at that moment, and the picture
        // must outlive the target.
        TBitmap& picture_;
    };
};

} // namespace vistrel::testing
