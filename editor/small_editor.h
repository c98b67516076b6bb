#pragma once
// The small text editor the wizards' text fields open: its properties, its run over a
// window, and the caret position its status bar shows.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/canvas.h"

namespace vistrel {

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// The editor window as TSmallEditor drives it.
class SmallEditorView {
public:
    virtual ~SmallEditorView() = default;

    virtual void SetCaption(const std::string& Caption) = 0;
    virtual void SetEditorFont(const TFont& Font) = 0;
    // The editing area's whole text, lines ending in line feeds.
    virtual void SetText(const std::string& Text) = 0;
    virtual std::string GetText() const = 0;
    virtual void SetWordWrap(bool WordWrap) = 0;
    virtual void SetBorderStyle(TFormBorderStyle Style) = 0;
    virtual void SetSizeGrip(bool Shown) = 0;
    virtual void SetStatusBarVisible(bool Visible) = 0;
    virtual void SetSize(int32_t Width, int32_t Height) = 0;
    // Shows the window modally; true when it was closed with OK.
    virtual bool ShowModal() = 0;
};

// The lines of a text split at CR LF, LF or CR; a final break gives no empty last line.
std::vector<std::string> SplitEditorLines(const std::string& Text);

// A text with CR LF, LF or CR breaks as the editing area holds it: line feeds only.
std::string ToEditorText(const std::string& Text);
// The editing area's text with CR LF breaks.
std::string FromEditorText(const std::string& EditorText);

// "%d: %d": the 1-based line that holds the selection start and its 1-based column, in the
// editing area's text (line feeds, UTF-16 units as the area counts them).
std::string CaretPosText(const std::u16string& Text, size_t SelStart);

class TSmallEditor {
public:
    using ViewFactory = std::function<std::unique_ptr<SmallEditorView>()>;

    explicit TSmallEditor(ViewFactory CreateView) : createView_(std::move(CreateView)) {}

    // Runs the window with the properties; Text replaces what Lines put in, even when it is
    // empty. OK gives both Lines and Text the edited text; Cancel leaves both as they were.
    bool Execute();

    TFont Font;
    std::string Caption = "Editor";
    std::vector<std::string> Lines;
    TFormBorderStyle BorderStyle = TFormBorderStyle::bsSingle;
    int32_t Width = 400;
    int32_t Height = 260;
    bool ShowStatusBar = true;
    // CR LF between lines.
    std::string Text;
    bool WordWrap = false;

private:
    ViewFactory createView_;
};

} // namespace vistrel
