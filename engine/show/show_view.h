#pragma once
// What the show controller asks of the presentation window. The window does what it is
// told and reports its geometry; it decides nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/show/show_layout.h"

namespace vistrel {

class BlitTarget;
class TBitmap;
class TVistrel;

enum class ShowWindowMode {
    FullScreen, // no border, maximized
    Window,     // sizeable border, normal state
};

class ShowView {
public:
    virtual ~ShowView() = default;

    // The navigation bar.
    virtual void SetFileLabel(const std::string& FileName) = 0;
    virtual void SetMessageLabel(const std::string& Text) = 0;
    // Paints both labels now, before a slow load starts.
    virtual void RepaintLabels() = 0;
    virtual bool NavigationBarVisible() const = 0;
    // Takes effect at once: the scroll box has its new size when this returns.
    virtual void SetNavigationBarVisible(bool Value) = 0;
    virtual void SetStartPauseButtons(bool StartEnabled, bool PauseEnabled) = 0;
    virtual void SetMusicButtonEnabled(bool Value) = 0;

    // The window.
    virtual void SetWindowMode(ShowWindowMode Mode) = 0;
    // Maximized or full screen, whatever made it so.
    virtual bool IsMaximized() const = 0;
    virtual void SetStayOnTop(bool Value) = 0;
    // The cursor over the picture and the scroll box.
    virtual void SetCursorHidden(bool Value) = 0;
    // Closes the window; it goes once the current event has been handled.
    virtual void Close() = 0;

    // The scroll box and the paint box inside it.
    virtual ScrollBoxGeometry ScrollBox() const = 0;
    virtual void PaintBoxSize(int32_t& Width, int32_t& Height) const = 0;
    // At (0, 0) with the scroll box's client size, released from alignment.
    virtual void PlacePaintBoxAtClient() = 0;
    // Scrolling on or off with both positions at 0; the paint box aligned to the client
    // area, or aligned and released again (standing at (0, 0) with the client size).
    virtual void BeginLayout(bool AutoScroll, bool Aligned) = 0;
    // The released paint box's size; nothing changes when it has this size already.
    virtual void SetPaintBoxSize(int32_t Width, int32_t Height) = 0;
    // Copies from Picture onto the paint box, for a transition or a plain copy. Picture
    // must keep its size while the target lives.
    virtual std::unique_ptr<BlitTarget> PaintBoxTarget(TBitmap& Picture) = 0;

    // Companions.
    virtual bool CommentsBoxExists() const = 0;
    // Creates the comments box visible and focused, showing Text.
    virtual void OpenCommentsBox(const std::string& Text) = 0;
    virtual void CloseCommentsBox() = 0;
    virtual void SetCommentsText(const std::string& Text) = 0;
    // The delay dialog, modally; it may change the document's Pause.
    virtual void ShowDelayDialog(TVistrel& Show) = 0;
};

} // namespace vistrel
