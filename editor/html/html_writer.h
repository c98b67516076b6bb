#pragma once
// One HTML page written as indented lines: a stack of open elements closes them in order
// and indents their content; every item begins on a new line unless it is told to continue
// the current one. Texts are escaped as two switches say, and the page is plain ASCII.
// Nothing reaches the disk before Close, which replaces the file (or a symbolic link at its
// name) in one step.

#include "engine/tools/linked_list.h"
#include "platform/exceptions.h"
#include "platform/types.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vistrel {

class ReplacementFile;

// Raised by CloseBlock without an open element.
class EHTMLException : public Exception {
public:
    using Exception::Exception;
};

// One open element.
class TBlockItem : public TListItem {
public:
    TBlockItem(std::string TagName, int32_t Indent) : TagName(std::move(TagName)), Indent(Indent) {}

    std::string TagName;
    int32_t Indent; // what the element added to the writer's indentation
};

class THTML {
public:
    // Starts the page with the "HTML" start tag. Raises EInOutError naming the page when no
    // file can be written in its place (a missing folder, a read-only file).
    explicit THTML(const std::string& FileName);
    // A page that was not closed (an exception on the way) is discarded; an older file of
    // that name stays as it was.
    ~THTML();
    THTML(const THTML&) = delete;
    THTML& operator=(const THTML&) = delete;

    // Closes every open element, innermost first, then writes the page, syncs it and puts
    // it in place of the file. Any failure raises EInOutError naming the page, and the
    // older file stays. Nothing may be written after Close.
    void Close();

    // The line-break step every item runs first.
    void BeginLine();
    // "<Tag>" without an end tag.
    void WriteTag(const std::string& Tag);
    // "<Tag Attributes>" ("<Tag>" for empty attributes); the attribute text is markup.
    void WriteTagEx(const std::string& Tag, const std::string& Attributes);
    void WriteEndTag(const std::string& Tag);
    // Writes the start tag, pushes the element and then indents by Indent.
    void OpenBlockIndent(const std::string& Tag, const std::string& Attributes, int32_t Indent);
    void OpenBlockAttr(const std::string& Tag, const std::string& Attributes);
    void OpenBlock(const std::string& Tag);
    // Takes back the innermost element's indentation and writes its end tag; raises
    // EHTMLException "CloseBlock: Noch gar kein Block geöffnet" when none is open.
    void CloseBlock();
    // "<META NAME="..." CONTENT="...">" with both values escaped.
    void WriteMeta(const std::string& Name, const std::string& Content);
    // Opens "BODY" without indentation; the background (a plain file name, path-encoded) is
    // always written, empty when there is none.
    void OpenBody(const std::string& Background, TColor BGColor, TColor TextColor, TColor LinkColor,
                  TColor ALinkColor, TColor VLinkColor);
    // The whole link on one line; the address is URL-encoded. Without a text the address is
    // shown, escaped whatever the switches say.
    void WriteLink(const std::string& Address, const std::string& Text);
    // The text escaped as the switches say.
    void WriteText(const std::string& Text);
    // The text and a BR tag on the same line.
    void WriteTextLn(const std::string& Text);
    void WriteBR();
    // The next item continues the current line.
    void NoLineBreak();
    void ClearNoLineBreak();
    // While an inline section is open, no line breaks and no indentation are written.
    void BeginInline();
    void EndInline();

    // Callers switch these around single texts.
    bool FConvertLetters = true;
    bool FConvertSpecials = true;

private:
    void Append(const std::string& Markup);

    std::string FileName_;
    std::unique_ptr<ReplacementFile> file_;
    std::string page_;
    bool closed_ = false;
    TList FBlocks;
    int32_t FIndent = 0;
    bool FNoBreak = false;
    int32_t FInlineLevel = 0;
    bool FIndentEnabled = true;
    int32_t FIndentStep = 2;
};

} // namespace vistrel
