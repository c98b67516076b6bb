/*
 * Runs a modal text editor over an abstract window and converts between the window's line feeds
 * and the forms the caller keeps. Execute pushes the properties into a fresh view, blocks in
 * ShowModal and, on OK, derives both Lines and Text from a single reading of the edited text. The
 * conversion functions hold no state.
 */
#include "editor/small_editor.h"

#include <algorithm>

namespace vistrel {

// Blank lines in the middle are kept: "a\r\n\r\nb" gives "a", "" and "b", while an empty text
// gives no lines.
std::vector<std::string> SplitEditorLines(const std::string& Text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < Text.size()) {
        const size_t end = Text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(Text.substr(start));
            break;
        }
        lines.push_back(Text.substr(start, end - start));
        start = end + (Text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::string ToEditorText(const std::string& Text) {
    std::string text;
    text.reserve(Text.size());
    for (size_t i = 0; i < Text.size(); ++i) {
        // The LF of a CR LF pair is skipped, as copying it too would double the break.
        if (Text[i] == '\r') {
            text += '\n';
            if (i + 1 < Text.size() && Text[i + 1] == '\n') {
                ++i;
            }
        } else {
            text += Text[i];
        }
    }
    return text;
}

std::string FromEditorText(const std::string& EditorText) {
    std::string text;
    text.reserve(EditorText.size());
    for (const char c : EditorText) {
        text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return text;
}

// A position past the end counts as the end. For "ab\ncd" and SelStart 4, the break at 2 sets
// lineStart to 3, which gives "2: 2".
std::string CaretPosText(const std::u16string& Text, size_t SelStart) {
    SelStart = std::min(SelStart, Text.size());
    size_t line = 0;
    size_t lineStart = 0;
    for (size_t i = 0; i < SelStart; ++i) {
        if (Text[i] == u'\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return std::to_string(line + 1) + ": " + std::to_string(SelStart - lineStart + 1);
}

bool TSmallEditor::Execute() {
    const std::unique_ptr<SmallEditorView> view = createView_();
    view->SetCaption(Caption);
    view->SetEditorFont(Font);
    std::string lines;
    for (const std::string& line : Lines) {
        lines += line + '\n';
    }
    view->SetText(lines);
    view->SetText(ToEditorText(Text));
    view->SetWordWrap(WordWrap);
    view->SetBorderStyle(BorderStyle);
    view->SetSizeGrip(BorderStyle == TFormBorderStyle::bsSizeable ||
                      BorderStyle == TFormBorderStyle::bsSizeToolWin);
    view->SetStatusBarVisible(ShowStatusBar);
    view->SetSize(Width, Height);
    if (!view->ShowModal()) {
        return false;
    }
    const std::string edited = view->GetText();
    Lines = SplitEditorLines(edited);
    Text = FromEditorText(edited);
    return true;
}

} // namespace vistrel
