/*
 * Reads and changes entries of an INI file as lines of text. Each read loads and parses the file
 * anew through ReadValue, which reports anything missing as nullopt so that the caller's default
 * applies. Writes end in WriteStrings, which checks all names first, edits the parsed lines with
 * IniText::Put and replaces the file as a whole. Lines that are not edited go back in their place,
 * whatever they contain.
 */
#include "platform/ini_file.h"

#include "platform/file_contents.h"
#include "platform/int_conversion.h"
#include "platform/text_encoding.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vistrel {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    return UpperCaseAscii(a) == UpperCaseAscii(b);
}

// The file as lines, with what a rewrite needs to give it back in its own form.
struct IniText {
    std::string bom;
    std::vector<std::string> lines;
    bool crlf = false;

    // The byte order mark is set aside so that a header on the first line still begins with '[';
    // Join puts it back.
    static IniText Parse(std::string_view bytes) {
        IniText text;
        if (bytes.substr(0, Utf8Bom.size()) == Utf8Bom) {
            text.bom = Utf8Bom;
            bytes.remove_prefix(Utf8Bom.size());
        }
        text.lines = SplitLines(bytes, &text.crlf);
        return text;
    }

    // Every line gets the same ending, the last one included.
    std::string Join() const {
        std::string out = bom;
        for (const auto& line : lines) {
            out += line;
            out += crlf ? "\r\n" : "\n";
        }
        return out;
    }

    // The section name of a header line, nullopt for other lines.
    static std::optional<std::string_view> SectionOf(std::string_view line) {
        line = Trim(line);
        if (line.empty() || line.front() != '[') {
            return std::nullopt;
        }
        line.remove_prefix(1);
        // Text after the bracket is ignored, and a missing bracket is tolerated: "[ Main ] x" and
        // "[Main" both give "Main". "[]" gives an empty name, not nullopt, and so still ends the
        // section before it.
        return Trim(line.substr(0, line.find(']')));
    }

    // The index of the section's header line, or lines.size().
    size_t FindSection(std::string_view section) const {
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto name = SectionOf(lines[i]);
            if (name && SameName(*name, section)) {
                return i;
            }
        }
        return lines.size();
    }

    // One past the section's last line (the next header or the end).
    size_t SectionEnd(size_t header) const {
        size_t i = header + 1;
        while (i < lines.size() && !SectionOf(lines[i])) {
            ++i;
        }
        return i;
    }

    // Replaces the key's line in place, or appends the key at the end of its section, or the
    // section at the end of the text.
    void Put(std::string_view section, std::string_view ident, std::string_view value) {
        std::string line = std::string(ident) + "=" + std::string(value);
        const size_t header = FindSection(section);
        if (header == lines.size()) {
            // Sets the new section off with a blank line, unless the text is empty or already ends
            // in one.
            if (!lines.empty() && !Trim(lines.back()).empty()) {
                lines.emplace_back();
            }
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(std::move(line));
            return;
        }
        const size_t end = SectionEnd(header);
        const size_t key = FindKey(header, end, ident);
        if (key != end) {
            lines[key] = std::move(line);
            return;
        }
        // After the section's last entry, before the blank lines that end it.
        size_t at = end;
        // With the header at 0, entries at 1 and 2, a blank line at 3 and the next header at 4, at
        // goes from 4 to 3 and the new key lands right below the last entry.
        while (at > header + 1 && Trim(lines[at - 1]).empty()) {
            --at;
        }
        lines.insert(lines.begin() + static_cast<ptrdiff_t>(at), std::move(line));
    }

    // The index of the key's line inside [header + 1, end), or end.
    size_t FindKey(size_t header, size_t end, std::string_view ident) const {
        for (size_t i = header + 1; i < end; ++i) {
            const std::string_view line = lines[i];
            const auto equals = line.find('=');
            if (equals != std::string_view::npos && SameName(Trim(line.substr(0, equals)), ident)) {
                return i;
            }
        }
        return end;
    }
};

std::optional<std::string> ReadValue(const std::string& fileName, LinkAtName links,
                                     std::string_view section, std::string_view ident) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileContents(fileName, links);
    } catch (const EInOutError&) {
        return std::nullopt; // unreadable counts as missing
    }
    if (!bytes) {
        return std::nullopt;
    }
    const IniText text = IniText::Parse(*bytes);
    const size_t header = text.FindSection(section);
    if (header == text.lines.size()) {
        return std::nullopt;
    }
    const size_t end = text.SectionEnd(header);
    const size_t key = text.FindKey(header, end, ident);
    if (key == end) {
        return std::nullopt;
    }
    const std::string_view line = text.lines[key];
    // Split at the first '=', so the value may contain more of them. FindKey only returns lines
    // that have one.
    std::string_view value = Trim(line.substr(line.find('=') + 1));
    // One matching pair of quotes is removed after trimming, which is how a value keeps outer
    // spaces. The size test leaves a lone quote character as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return DecodeAnsiText(value);
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const {
    return ReadValue(fileName_, links_, section, ident).value_or(defaultValue);
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& ident,
                              int32_t defaultValue) const {
    const auto value = ReadValue(fileName_, links_, section, ident);
    return value ? StrToIntDef(*value, defaultValue) : defaultValue;
}

bool TIniFile::ReadBool(const std::string& section, const std::string& ident,
                        bool defaultValue) const {
    // Any integer other than 0 counts as true, so 2 does as well as 1.
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& ident,
                           const std::string& value) {
    WriteStrings(section, {{ident, value}});
}

// One refused pair rejects the whole batch before the file is touched, and accepted pairs reach
// the file in a single write. They are applied in order, so the last of two equal keys stays.
void TIniFile::WriteStrings(const std::string& section,
                            const std::vector<std::pair<std::string, std::string>>& values) {
    // Trim takes off spaces and tabs only, so the line break test can look at the untrimmed name.
    const std::string_view trimmedSection = Trim(section);
    // Names that would not read back as the same section and key, and values that would
    // break the line, are refused rather than written into a different place.
    bool refused = trimmedSection.empty() || trimmedSection.find(']') != std::string::npos ||
                   HasLineBreak(section);
    for (const auto& [ident, value] : values) {
        const std::string_view trimmedIdent = Trim(ident);
        // A key that starts with '[' would be parsed as a section header when read back.
        refused = refused || trimmedIdent.empty() || ident.find('=') != std::string::npos ||
                  HasLineBreak(ident) || HasLineBreak(value) || IniText::SectionOf(trimmedIdent);
    }
    if (refused) {
        throw EIniFileException("Ungültiger Eintrag für die INI-Datei \"" + fileName_ + "\".");
    }
    try {
        // A missing file starts as empty text with "\n" endings. A read error, in contrast, goes
        // to the handler below, so an existing file that cannot be read is not replaced by one
        // holding just the new entries.
        const auto bytes = ReadFileContents(fileName_, links_);
        IniText text = bytes ? IniText::Parse(*bytes) : IniText{};
        for (const auto& [ident, value] : values) {
            text.Put(trimmedSection, Trim(ident), value);
        }
        WriteFileAtomically(fileName_, text.Join(), CommitSync::ToDisk, links_);
    } catch (const EInOutError& e) {
        throw EIniFileException("Die INI-Datei kann nicht geschrieben werden: " + e.Message);
    }
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
    WriteString(section, ident, std::to_string(value));
}

// Written as a number because ReadBool reads through ReadInteger.
void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

} // namespace vistrel
