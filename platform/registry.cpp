/*
 * Keeps each registry key as a text file in .reg form below the user's configuration folder and
 * edits it by lines. OpenKey loads the lines into lines_, or creates the file; each read then
 * searches and parses those lines afresh, so lines of unknown form survive a rewrite unchanged.
 * WriteValues edits a copy, writes the whole file, and only then replaces lines_. A non-empty
 * fileName_ marks an open key: writing without one throws, while lookups simply find nothing.
 */
#include "platform/registry.h"

#include "platform/file_contents.h"
#include "platform/file_names.h"
#include "platform/int_conversion.h"
#include "platform/text_encoding.h"
#include "platform/text_split.h"
#include "platform/xdg_folders.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

namespace vistrel {

namespace {

// Written at the top of a new file; OpenKey does not check for it when reading.
constexpr std::string_view ExportHeader = "Windows Registry Editor Version 5.00";

// One value line taken apart.
struct ValueLine {
    std::string name;
    // Tells which field counts: dword for rdInteger, text for rdString. Other types leave both at
    // their defaults.
    TRegDataType type = TRegDataType::rdUnknown;
    uint32_t dword = 0;
    std::string text;
};

// Reads a quoted string with \" and \\ (and \r, \n) from the front of s; advances s.
std::optional<std::string> TakeQuoted(std::string_view& s) {
    if (s.empty() || s.front() != '"') {
        return std::nullopt;
    }
    std::string out;
    for (size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            // s moves only on success; after a failure the caller still has the whole text.
            s.remove_prefix(i + 1);
            return out;
        }
        if (c == '\\') {
            // A backslash at the very end escapes nothing, and the closing quote is missing too.
            if (++i == s.size()) {
                return std::nullopt;
            }
            switch (s[i]) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            // Covers \" and \\; any other escaped character stands for itself, without its
            // backslash.
            default:
                out += s[i];
                break;
            }
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

// The inverse of TakeQuoted: C:\a is written as "C:\\a" and read back as C:\a.
std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n"; // a line break would split the value's line
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
            break;
        }
    }
    return out + "\"";
}

std::optional<uint32_t> ParseDword(std::string_view hex) {
    // Eight digits fill 32 bits, so the multiplication below cannot overflow. Shorter numbers are
    // accepted: "1f" gives 1 * 16 + 15 = 31.
    if (hex.empty() || hex.size() > 8) {
        return std::nullopt;
    }
    uint32_t value = 0;
    for (const char c : hex) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return value;
}

// A line "Name"=data; nullopt for every other line. Data of a form this store does not know
// makes a value of unknown type, so it still hides a default of the same name.
std::optional<ValueLine> ParseValueLine(std::string_view line) {
    // TakeQuoted moves line on to the '='. For "Width"=dword:00000280 the name is Width and the
    // value 640.
    auto name = TakeQuoted(line);
    if (!name || line.empty() || line.front() != '=') {
        return std::nullopt;
    }
    line.remove_prefix(1);
    // Trailing blanks would otherwise make a quoted text fail the test for an empty rest below.
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    ValueLine value;
    value.name = std::move(*name);
    if (line.substr(0, 6) == "dword:") {
        // With bad digits the type stays rdUnknown, but the line still counts as a value.
        if (const auto dword = ParseDword(line.substr(6))) {
            value.type = TRegDataType::rdInteger;
            value.dword = *dword;
        }
    } else if (line.substr(0, 4) == "hex:") {
        // Only the type is noted; the bytes are not parsed.
        value.type = TRegDataType::rdBinary;
    } else if (!line.empty() && line.front() == '"') {
        std::string_view rest = line;
        // Anything after the closing quote makes the value unknown instead of being dropped.
        if (auto text = TakeQuoted(rest); text && rest.empty()) {
            value.type = TRegDataType::rdString;
            value.text = std::move(*text);
        }
    }
    return value;
}

std::string JoinLines(const std::vector<std::string>& lines, bool crlf) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        // The last line gets its line end as well.
        out += crlf ? "\r\n" : "\n";
    }
    return out;
}

std::string HexDword(uint32_t value) {
    // Eight digits and the terminating zero.
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", value);
    return digits;
}

// The index of the named value's line, or lines.size().
size_t FindValueLine(const std::vector<std::string>& lines, const std::string& name) {
    // Names match without regard to ASCII case, and of duplicates the first line wins. Section
    // lines are not considered, as one file stands for one key.
    const std::string wanted = UpperCaseAscii(name);
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto value = ParseValueLine(lines[i]);
        if (value && UpperCaseAscii(value->name) == wanted) {
            return i;
        }
    }
    return lines.size();
}

std::string ValueLineOf(const TRegistryValue& value) {
    if (const int32_t* number = std::get_if<int32_t>(&value.Data)) {
        // A negative number is stored by its bits: -1 becomes dword:ffffffff, and ReadInteger
        // casts it back.
        return Quote(value.Name) + "=dword:" + HexDword(static_cast<uint32_t>(*number));
    }
    return Quote(value.Name) + "=" + Quote(std::get<std::string>(value.Data));
}

// Replaces the value's line in place, or puts it after the last line that is not blank.
void PutValueLine(std::vector<std::string>& lines, const TRegistryValue& value) {
    const size_t at = FindValueLine(lines, value.Name);
    if (at != lines.size()) {
        // The new line takes the caller's spelling of the name and may change the value's type.
        lines[at] = ValueLineOf(value);
        return;
    }
    // With a header, a blank, the section and a final blank, end stops at 3 and the value goes
    // between the section and that blank.
    size_t end = lines.size();
    while (end > 0 && lines[end - 1].empty()) {
        --end;
    }
    lines.insert(lines.begin() + static_cast<ptrdiff_t>(end), ValueLineOf(value));
}

std::string NamesOf(const std::vector<TRegistryValue>& values) {
    std::string names;
    for (const TRegistryValue& value : values) {
        names += (names.empty() ? "'" : ", '") + value.Name + "'";
    }
    return names;
}

} // namespace

std::string RegistryKeyFileName(const std::string& key) {
    std::string_view rest = key;
    while (!rest.empty() && rest.front() == '\\') {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && rest.back() == '\\') {
        rest.remove_suffix(1);
    }
    const std::vector<std::string_view> parts = SplitAt(rest, '\\');
    // The key must name something below Software, in any case of letters.
    if (parts.size() < 2 || UpperCaseAscii(parts.front()) != "SOFTWARE") {
        return {};
    }
    for (const std::string_view part : parts) {
        // Each part becomes one component of a path, so none may be empty, step through folders or
        // hold a separator. The length 2 is given because the zero character would otherwise end
        // the search set.
        if (part.empty() || part == "." || part == ".." ||
            part.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
            return {};
        }
    }
    std::string fileName = XdgConfigHome();
    if (fileName.empty()) {
        return {};
    }
    // Starts after Software, whose place the configuration folder takes: \Software\A\B becomes
    // A/B.reg in it.
    for (size_t i = 1; i < parts.size(); ++i) {
        fileName += '/';
        fileName += parts[i];
    }
    return fileName + ".reg";
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
    // Closing first means that a failed open leaves no key open, not the previous one.
    CloseKey();
    const std::string fileName = RegistryKeyFileName(key);
    if (fileName.empty()) {
        return false;
    }
    try {
        if (auto bytes = ReadFileContents(fileName)) {
            lines_ = SplitLines(*bytes, &crlf_);
        } else {
            if (!canCreate) {
                return false;
            }
            // A folder that cannot be made fails the write below.
            MakeFolder(std::filesystem::path(fileName).parent_path().string());
            std::string keyName = key;
            if (keyName.empty() || keyName.front() != '\\') {
                keyName.insert(0, "\\");
            }
            lines_ = {std::string(ExportHeader), "", "[HKEY_CURRENT_USER" + keyName + "]"};
            crlf_ = false;
            // Written at once, so a place that cannot be written fails the open and not the first
            // write.
            WriteFileAtomically(fileName, JoinLines(lines_, crlf_));
        }
    } catch (const EInOutError&) {
        // lines_ may already hold the new key's text when the write fails.
        lines_.clear();
        return false;
    }
    // Set last, since a name here tells WriteValues that the key is open.
    fileName_ = fileName;
    return true;
}

void TRegistry::CloseKey() {
    // Nothing needs saving here: WriteValues has already written every change it accepted.
    fileName_.clear();
    lines_.clear();
    crlf_ = false;
}

size_t TRegistry::FindValue(const std::string& name) const {
    return FindValueLine(lines_, name);
}

bool TRegistry::ValueExists(const std::string& name) const {
    return FindValue(name) != lines_.size();
}

TRegDataType TRegistry::GetDataType(const std::string& name) const {
    const size_t at = FindValue(name);
    // A line that FindValue returns has parsed once, so the result can be dereferenced. A missing
    // value and one of unknown form both give rdUnknown; ValueExists tells them apart.
    return at == lines_.size() ? TRegDataType::rdUnknown : ParseValueLine(lines_[at])->type;
}

int32_t TRegistry::ReadInteger(const std::string& name) const {
    const size_t at = FindValue(name);
    if (at == lines_.size()) {
        throw ERegistryException("Fehler beim Lesen der Daten für '" + name + "'");
    }
    const auto value = ParseValueLine(lines_[at]);
    // Types are not converted: a text "1" throws here.
    if (value->type != TRegDataType::rdInteger) {
        throw ERegistryException("Ungültiger Datentyp für '" + name + "'");
    }
    return static_cast<int32_t>(value->dword);
}

std::string TRegistry::ReadString(const std::string& name) const {
    const size_t at = FindValue(name);
    if (at == lines_.size()) {
        throw ERegistryException("Fehler beim Lesen der Daten für '" + name + "'");
    }
    auto value = ParseValueLine(lines_[at]);
    if (value->type != TRegDataType::rdString) {
        throw ERegistryException("Ungültiger Datentyp für '" + name + "'");
    }
    return std::move(value->text);
}

bool TRegistry::ReadBool(const std::string& name) const {
    // Any number but 0 is true; a missing value or a wrong type throws as in ReadInteger.
    return ReadInteger(name) != 0;
}

void TRegistry::WriteInteger(const std::string& name, int32_t value) {
    WriteValues({{name, value}});
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
    WriteValues({{name, value}});
}

void TRegistry::WriteBool(const std::string& name, bool value) {
    WriteInteger(name, value ? 1 : 0);
}

void TRegistry::WriteValues(const std::vector<TRegistryValue>& values) {
    if (fileName_.empty()) {
        throw ERegistryException("Fehler beim Schreiben der Daten für " + NamesOf(values) +
                                 ": kein Schlüssel geöffnet");
    }
    // A copy, so that a failed write leaves the values in memory as they were.
    std::vector<std::string> lines = lines_;
    for (const TRegistryValue& value : values) {
        PutValueLine(lines, value);
    }
    try {
        // The whole batch goes out in one write, not one for each value.
        WriteFileAtomically(fileName_, JoinLines(lines, crlf_));
    } catch (const EInOutError& e) {
        throw ERegistryException("Fehler beim Schreiben der Daten für " + NamesOf(values) + ": " +
                                 e.Message);
    }
    lines_ = std::move(lines);
}

} // namespace vistrel
