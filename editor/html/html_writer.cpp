/*
 * Builds one HTML page in memory and hands it to a replacement file on Close. Items go through a
 * line-break step and then through Append, which turns the remaining non-ASCII characters into
 * numbers. A stack of open blocks supplies the end tags and the indentation, while a one-time flag
 * and an inline counter suppress line breaks. Close has to be called, or the page is discarded.
 */
#include "editor/html/html_writer.h"

#include "editor/html/html_colors.h"
#include "editor/html/html_escaping.h"
#include "engine/routines/text_routines.h"
#include "platform/replacement_file.h"

namespace vistrel {

THTML::THTML(const std::string& FileName) : FileName_(FileName) {
    try {
        // A page is made from the show and its settings, which stay: written whole, but the
        // disk may take its time, as for a copy. Pages go into a folder the user chose, where
        // a link at the page's name is replaced, never written through.
        file_ = std::make_unique<ReplacementFile>(FileName, LinkAtName::Replace, CommitSync::None);
    } catch (const EInOutError& e) {
        // Raised again with the page's own name, so the message names the file the user knows.
        RaiseInOutError(e.ErrorCode, FileName);
    }
    FNoBreak = true; // the file begins with the start tag
    OpenBlockIndent("HTML", "", 0);
}

THTML::~THTML() = default;

void THTML::Close() {
    if (closed_) {
        return;
    }
    // Set before the work starts, so a second call does nothing, even after a failed first one.
    closed_ = true;
    while (FBlocks.Count() > 0) {
        CloseBlock();
    }
    try {
        file_->Write(page_);
        file_->Commit();
    } catch (const EInOutError& e) {
        RaiseInOutError(e.ErrorCode, FileName_);
    }
}

void THTML::Append(const std::string& Markup) {
    // Finished markup can pass through here because ASCII stays unchanged. With FConvertLetters
    // off, "ä" still becomes "&#228;".
    page_ += EncodeNonAscii(Markup);
}

void THTML::BeginLine() {
    if (!FNoBreak && FInlineLevel == 0) {
        page_ += "\r\n";
        if (FIndentEnabled && FIndent > 0) {
            page_.append(static_cast<size_t>(FIndent), ' ');
        }
    }
    // The flag lasts for one item and is used up even inside an inline section, where no break
    // would have been written anyway.
    FNoBreak = false;
}

void THTML::WriteTag(const std::string& Tag) {
    WriteTagEx(Tag, "");
}

void THTML::WriteTagEx(const std::string& Tag, const std::string& Attributes) {
    BeginLine();
    Append(Attributes.empty() ? "<" + Tag + ">" : "<" + Tag + " " + Attributes + ">");
}

void THTML::WriteEndTag(const std::string& Tag) {
    BeginLine();
    Append("</" + Tag + ">");
}

void THTML::OpenBlockIndent(const std::string& Tag, const std::string& Attributes, int32_t Indent) {
    FBlocks.Append(std::make_unique<TBlockItem>(Tag, Indent));
    WriteTagEx(Tag, Attributes);
    // Raised after the start tag, so the tag stands at the outer level and its content further in;
    // CloseBlock lowers it before the end tag, which lines the two up.
    FIndent += Indent;
}

void THTML::OpenBlockAttr(const std::string& Tag, const std::string& Attributes) {
    OpenBlockIndent(Tag, Attributes, FIndentStep);
}

void THTML::OpenBlock(const std::string& Tag) {
    OpenBlockIndent(Tag, "", FIndentStep);
}

void THTML::CloseBlock() {
    auto* block = static_cast<TBlockItem*>(FBlocks.Last());
    if (block == nullptr) {
        throw EHTMLException("CloseBlock: Noch gar kein Block geöffnet");
    }
    FIndent -= block->Indent;
    WriteEndTag(block->TagName);
    // Deleted last, because the tag name is read from the item.
    FBlocks.Delete(block);
}

void THTML::WriteMeta(const std::string& Name, const std::string& Content) {
    WriteTagEx("META", "NAME=" + Quoted(EscapeAttribute(Name)) +
                           " CONTENT=" + Quoted(EscapeAttribute(Content)));
}

void THTML::OpenBody(const std::string& Background, TColor BGColor, TColor TextColor,
                     TColor LinkColor, TColor ALinkColor, TColor VLinkColor) {
    // The file name is percent-encoded first and then escaped for the attribute: "my pic.jpg"
    // becomes "my%20pic.jpg".
    OpenBlockIndent("BODY",
                    "BACKGROUND=" + Quoted(EscapeAttribute(EncodeURLPath(Background))) +
                        " BGCOLOR=" + Quoted(ColorToHTML(BGColor)) + " TEXT=" +
                        Quoted(ColorToHTML(TextColor)) + " LINK=" + Quoted(ColorToHTML(LinkColor)) +
                        " ALINK=" + Quoted(ColorToHTML(ALinkColor)) +
                        " VLINK=" + Quoted(ColorToHTML(VLinkColor)),
                    0);
}

void THTML::WriteLink(const std::string& Address, const std::string& Text) {
    // "p?a=1&b=2" keeps its "&" as a URL and then becomes "p?a=1&amp;b=2" in the attribute. The
    // start tag is written before the inline section opens, so it can still begin a new line.
    OpenBlockAttr("A", "HREF=" + Quoted(EscapeAttribute(EncodeURL(Address))));
    BeginInline();
    if (Text.empty()) {
        BeginLine();
        Append(EncodeCharEntities(EncodeSpecialChars(Address)));
    } else {
        WriteText(Text);
    }
    // Closed while the section is still inline, so no line break, which would show as a space,
    // gets in front of the end tag.
    CloseBlock();
    EndInline();
}

void THTML::WriteText(const std::string& Text) {
    BeginLine();
    std::string text = Text;
    // Specials come before letters: "<é>" becomes "&lt;é&gt;", then "&lt;&eacute;&gt;". The other
    // way round, the "&" of "&eacute;" would be escaped again. With FConvertSpecials off, the text
    // can carry markup.
    if (FConvertSpecials) {
        text = EncodeSpecialChars(text);
    }
    if (FConvertLetters) {
        text = EncodeCharEntities(text);
    }
    Append(text);
}

void THTML::WriteTextLn(const std::string& Text) {
    WriteText(Text);
    // Has to follow WriteText, whose BeginLine clears the flag; the BR then uses it up, and the
    // next item starts a new line.
    NoLineBreak();
    WriteBR();
}

void THTML::WriteBR() {
    WriteTag("BR");
}

void THTML::NoLineBreak() {
    FNoBreak = true;
}

void THTML::ClearNoLineBreak() {
    FNoBreak = false;
}

void THTML::BeginInline() {
    ++FInlineLevel;
}

void THTML::EndInline() {
    // Sections nest by counting; a surplus call is ignored, so the level never goes below 0.
    if (FInlineLevel > 0) {
        --FInlineLevel;
    }
}

} // namespace vistrel
