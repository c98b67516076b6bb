/*
 * Fills a link target into a format text with "%s" placeholders and tells whether such a text is
 * accepted. FormatNavigationLink copies plain characters and hands each placeholder to
 * Placeholder, whose Parse moves the shared position past it and whose Apply then shapes the
 * target, so Parse must run first. A bad format raises EConvertError, which CheckNavigationFormat
 * turns into false.
 */
#include "editor/html/navigation_format.h"

#include "platform/exceptions.h"
#include "platform/text_encoding.h"

#include <optional>

namespace vistrel {

namespace {

// Widths and precisions beyond this would let a preset file ask for gigabytes.
constexpr int kMaxWidth = 1000;

[[noreturn]] void RaiseBadFormat(const std::string& format) {
    throw EConvertError("Format '" + format + "' ungültig oder nicht kompatibel mit Argument");
}

class Placeholder {
public:
    Placeholder(const std::string& format, size_t& at) : format_(format), at_(at) {}

    // Reads what follows the "%" up to and with its type.
    void Parse() {
        // A leading number is an index or a width, and only a following ":" tells which. In
        // "%0:-8.3s" 0 is the index, 8 the width and 3 the precision; in "%8s" 8 is the width.
        std::optional<int> number = Number();
        if (Peek() == ':') {
            ++at_;
            index = number;
            if (!index) {
                Fail();
            }
            number.reset();
        }
        if (!number && Peek() == '-') {
            ++at_;
            leftAligned = true;
            number = Number();
        }
        width = number.value_or(0);
        if (Peek() == '.') {
            ++at_;
            precision = Number();
            if (!precision) {
                Fail();
            }
        }
        const char type = Peek();
        if (type != 's' && type != 'S') {
            Fail();
        }
        ++at_;
    }

    std::string Apply(const std::string& value) const {
        std::u32string text = CodePointsOf(value);
        // Counts code points, not bytes, so no UTF-8 sequence is cut in two. The text is cut first
        // and padded afterwards: "Hallo" under "%-8.3s" becomes "Hal" and five spaces.
        if (precision && text.size() > static_cast<size_t>(*precision)) {
            text.resize(static_cast<size_t>(*precision));
        }
        if (text.size() < static_cast<size_t>(width)) {
            const std::u32string pad(static_cast<size_t>(width) - text.size(), U' ');
            text = leftAligned ? text + pad : pad + text;
        }
        return Utf8Of(text);
    }

    std::optional<int> index;
    bool leftAligned = false;
    int width = 0;
    std::optional<int> precision;

private:
    char Peek() const { return at_ < format_.size() ? format_[at_] : '\0'; }

    std::optional<int> Number() {
        if (Peek() == '*') {
            Fail(); // a width from the argument list: there is only the target
        }
        std::optional<int> value;
        while (Peek() >= '0' && Peek() <= '9') {
            value = value.value_or(0) * 10 + (Peek() - '0');
            // Tested after each digit, so the value cannot pass 10009 and overflow; 1000 itself is
            // allowed.
            if (*value > kMaxWidth) {
                Fail();
            }
            ++at_;
        }
        return value;
    }

    [[noreturn]] void Fail() const { RaiseBadFormat(format_); }

    const std::string& format_;
    size_t& at_;
};

} // namespace

std::string FormatNavigationLink(const std::string& Format, const std::string& Target) {
    std::string out;
    int nextArgument = 0; // of the one argument there is
    size_t at = 0;
    while (at < Format.size()) {
        const char c = Format[at++];
        if (c != '%') {
            out += c;
            continue;
        }
        if (at < Format.size() && Format[at] == '%') {
            ++at;
            out += '%';
            continue;
        }
        Placeholder placeholder(Format, at);
        placeholder.Parse();
        const int argument = placeholder.index.value_or(nextArgument);
        // Only argument 0 exists: "%s %s" fails at its second placeholder, while "%s %0:s" repeats
        // the target.
        if (argument != 0) {
            RaiseBadFormat(Format);
        }
        nextArgument = argument + 1;
        out += placeholder.Apply(Target);
    }
    return out;
}

bool CheckNavigationFormat(const std::string& Format) {
    try {
        FormatNavigationLink(Format, "Hallo");
    } catch (const EConvertError&) {
        return false;
    }
    // A bare "%s" must appear as well, so "%0:s" alone is refused although it expands.
    return Format.find("%s") != std::string::npos;
}

} // namespace vistrel
