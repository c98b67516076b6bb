/*
 * Converts argument lists to Exec values and back, and writes and parses the key group that holds
 * them. Writing works in two layers: each argument is quoted, then the joined line is escaped for
 * the file; reading removes the layers in reverse order. Both directions use the same character
 * tables, so a change there affects writer and reader together. ReadDesktopEntry leaves values
 * escaped, ready for ReadDesktopExec or UnescapeDesktopString. A failure yields an empty optional,
 * not a partial result.
 */
#include "platform/desktop_entry.h"

#include "platform/file_contents.h"
#include "platform/text_encoding.h"

#include <algorithm>
#include <iterator>

namespace vistrel {

namespace {

// Characters that an argument may hold only inside double quotes.
constexpr std::string_view Reserved = " \t\n\r\"'\\><~|&;$*?#()`";
// Characters that a quoted argument holds only behind a '\'.
constexpr std::string_view EscapedInQuotes = "\"`$\\";

// Takes an unsigned char so that UTF-8 bytes from 0x80 up do not turn negative and count as
// controls.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// The string escapes of values, besides "\s" for a leading blank.
struct StringEscape {
    char character;
    char letter;
};
constexpr StringEscape StringEscapes[] = {{'\\', '\\'}, {'\n', 'n'}, {'\t', 't'}, {'\r', 'r'}};

// The writer searches the table by character and the reader by letter; null means there is no such
// escape.
template <typename Matches> const StringEscape* FindEscape(Matches matches) {
    const auto* found = std::find_if(std::begin(StringEscapes), std::end(StringEscapes), matches);
    return found == std::end(StringEscapes) ? nullptr : found;
}

bool IsFieldCode(std::string_view code) {
    return code == "%f" || code == "%F" || code == "%u" || code == "%U";
}

// Tab, newline and carriage return pass because the string escapes can express them; the reader
// would refuse any other control character.
bool Writable(std::string_view text) {
    if (!IsValidUtf8(text)) {
        return false;
    }
    for (const char c : text) {
        if (IsControl(static_cast<unsigned char>(c)) && c != '\t' && c != '\n' && c != '\r') {
            return false;
        }
    }
    return true;
}

std::optional<std::string> QuoteArgument(const ExecArgument& argument) {
    const std::string& text = argument.Literal;
    if (!Writable(text) || !(argument.FieldCode.empty() || IsFieldCode(argument.FieldCode))) {
        return std::nullopt;
    }
    // An empty argument without a field code is written as a pair of quotes; otherwise it would
    // vanish between the separating blanks.
    const bool quoted = text.find_first_of(Reserved) != std::string::npos ||
                        (text.empty() && argument.FieldCode.empty());
    if (quoted && !argument.FieldCode.empty()) {
        return std::nullopt; // a field code inside quotes means nothing defined
    }
    std::string out = quoted ? "\"" : "";
    // The text a $5% comes out as "a \$5%%": quoted for its blank, '$' behind a backslash, '%'
    // doubled whether quoted or not.
    for (const char c : text) {
        if (quoted && EscapedInQuotes.find(c) != std::string_view::npos) {
            out += '\\';
        }
        out += c;
        if (c == '%') {
            out += '%';
        }
    }
    if (quoted) {
        out += '"';
    }
    return out + argument.FieldCode;
}

// One argument from the front of `rest` (which starts at its first character).
std::optional<ExecArgument> TakeArgument(std::string_view& rest) {
    ExecArgument argument;
    // Needs at least one character in rest; ReadDesktopExec skips blanks and stops at the end
    // before it calls.
    const bool quoted = rest.front() == '"';
    size_t i = quoted ? 1 : 0;
    for (;; ++i) {
        if (i == rest.size()) {
            if (quoted) {
                return std::nullopt; // no closing quote
            }
            break;
        }
        const char c = rest[i];
        if (quoted && c == '"') {
            ++i;
            // The blank after the closing quote stays in rest for the caller to skip.
            if (i < rest.size() && rest[i] != ' ') {
                return std::nullopt; // text glued to a quoted argument
            }
            break;
        }
        if (!quoted && c == ' ') {
            break;
        }
        if (c == '%') {
            if (++i == rest.size()) {
                return std::nullopt;
            }
            if (rest[i] == '%') {
                argument.Literal += '%';
                // The loop's own increment steps over the second '%'.
                continue;
            }
            // For -s%f the literal is "-s" and the code "%f"; %d and %fx are refused.
            const std::string code{'%', rest[i]};
            // A field code ends an unquoted argument.
            if (quoted || !IsFieldCode(code) || (i + 1 < rest.size() && rest[i + 1] != ' ')) {
                return std::nullopt;
            }
            argument.FieldCode = code;
            ++i;
            break;
        }
        // Inside quotes a backslash must precede one of the four escapable characters. Outside
        // quotes it falls through to the reserved check below and is refused.
        if (quoted && c == '\\') {
            if (++i == rest.size() || EscapedInQuotes.find(rest[i]) == std::string_view::npos) {
                return std::nullopt;
            }
            argument.Literal += rest[i];
            continue;
        }
        // Inside quotes the other reserved characters are plain text; the quote and the backslash
        // were handled above, which leaves these two.
        if (quoted ? (c == '`' || c == '$') : Reserved.find(c) != std::string_view::npos) {
            return std::nullopt; // unescaped or unquoted
        }
        argument.Literal += c;
    }
    // Reached only on success, so a refused argument leaves rest unmoved.
    rest.remove_prefix(i);
    return argument;
}

} // namespace

std::optional<std::string> WriteDesktopExec(const std::vector<ExecArgument>& arguments) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    std::string value;
    for (const ExecArgument& argument : arguments) {
        const std::optional<std::string> quoted = QuoteArgument(argument);
        if (!quoted) {
            return std::nullopt;
        }
        // An empty value reliably means the first argument, since QuoteArgument never returns an
        // empty string.
        value += value.empty() ? "" : " ";
        value += *quoted;
    }
    // The second layer doubles the backslashes of the first, so \$ stands in the file as \\$.
    return EscapeDesktopString(value);
}

std::optional<std::vector<ExecArgument>> ReadDesktopExec(std::string_view written) {
    const std::optional<std::string> value = UnescapeDesktopString(written);
    if (!value || !IsValidUtf8(*value)) {
        return std::nullopt;
    }
    std::vector<ExecArgument> arguments;
    // A view into value, which must therefore outlive the loop; the arguments taken from it own
    // their text.
    std::string_view rest = *value;
    for (;;) {
        while (!rest.empty() && rest.front() == ' ') {
            rest.remove_prefix(1);
        }
        if (rest.empty()) {
            break;
        }
        std::optional<ExecArgument> argument = TakeArgument(rest);
        if (!argument) {
            return std::nullopt;
        }
        arguments.push_back(std::move(*argument));
    }
    if (arguments.empty()) {
        return std::nullopt;
    }
    return arguments;
}

std::string EscapeDesktopString(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only a leading blank needs this, because ReadDesktopEntry strips the blanks after the
        // '='.
        if (c == ' ' && i == 0) {
            out += "\\s";
        } else if (const auto* escape =
                       FindEscape([c](const StringEscape& e) { return e.character == c; })) {
            out += '\\';
            out += escape->letter;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> UnescapeDesktopString(std::string_view value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // A raw tab is refused too; it has to be written as an escape.
        if (IsControl(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == value.size()) {
            return std::nullopt;
        }
        const char letter = value[i];
        const auto* escape =
            FindEscape([letter](const StringEscape& e) { return e.letter == letter; });
        // The letter s is not in the table, which the writer also searches, or every blank would
        // be escaped. This check also ensures that escape is not null when it is used below.
        if (letter != 's' && escape == nullptr) {
            return std::nullopt;
        }
        out += letter == 's' ? ' ' : escape->character;
    }
    return out;
}

void DesktopEntry::SetWritten(const std::string& key, std::string written) {
    for (auto& [name, value] : keys_) {
        if (name == key) {
            value = std::move(written);
            return;
        }
    }
    keys_.emplace_back(key, std::move(written));
}

void DesktopEntry::Set(const std::string& key, const std::string& value) {
    SetWritten(key, EscapeDesktopString(value));
}

bool DesktopEntry::SetExec(const std::vector<ExecArgument>& arguments) {
    std::optional<std::string> value = WriteDesktopExec(arguments);
    if (value) {
        // The value is escaped already; going through Set would double its backslashes again.
        SetWritten("Exec", std::move(*value));
    }
    // Moving the string out leaves the optional engaged, so this still reports success.
    return value.has_value();
}

std::string DesktopEntry::Text() const {
    std::string text = "[Desktop Entry]\n";
    for (const auto& [key, value] : keys_) {
        text += key + "=" + value + "\n";
    }
    return text;
}

std::optional<std::map<std::string, std::string>> ReadDesktopEntry(std::string_view text) {
    std::map<std::string, std::string> keys;
    bool inGroup = false;
    bool found = false;
    for (const std::string& line : SplitLines(text)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            // Any other heading ends the group, and the lines under it are skipped unchecked. A
            // repeated heading resumes it with the same keys.
            inGroup = line == "[Desktop Entry]";
            found = found || inGroup;
            continue;
        }
        if (!inGroup) {
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            return std::nullopt;
        }
        std::string key = line.substr(0, equals);
        // Blanks around the '=' are dropped, so "Name = a" gives key "Name" and value "a"; blanks
        // at the end of the value stay.
        while (!key.empty() && key.back() == ' ') {
            key.pop_back();
        }
        size_t start = equals + 1;
        while (start < line.size() && line[start] == ' ') {
            ++start;
        }
        // emplace does not replace an existing key, so a duplicate makes the whole text fail
        // instead of one value silently winning.
        if (key.empty() || !keys.emplace(std::move(key), line.substr(start)).second) {
            return std::nullopt;
        }
    }
    if (!found) {
        return std::nullopt;
    }
    return keys;
}

} // namespace vistrel
