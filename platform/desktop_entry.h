#pragma once
// Desktop entry files (the launchers of the desktop, the autostart entries) and the one
// writer of their Exec key: every argument comes back to the program exactly as written,
// whatever a file or folder name holds, and none can add a line, a key or an argument.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel {

// One argument of an Exec key: literal text, optionally followed by a field code that the
// launcher fills in ("%f" one file, "%F" files, "%u" one URL, "%U" URLs), as in "-s%f".
struct ExecArgument {
    std::string Literal;
    std::string FieldCode;

    friend bool operator==(const ExecArgument&, const ExecArgument&) = default;
};

// The Exec value as it stands after "Exec=": an argument with a reserved character in
// double quotes, '"', '`', '$' and '\' in them behind a '\', '%' doubled, then the string
// escapes of the file (a newline as "\n"). nullopt when the arguments cannot be written: no
// arguments, text that is not UTF-8, a control character other than tab, newline and
// carriage return, an unknown field code, or a field code after text that needs quotes.
std::optional<std::string> WriteDesktopExec(const std::vector<ExecArgument>& arguments);

// The arguments of an Exec value as written in a file; nullopt when it breaks the rules
// (the writer's output always reads back).
std::optional<std::vector<ExecArgument>> ReadDesktopExec(std::string_view value);

// The string escapes of values: '\' "\n" tab and carriage return, a leading blank.
std::string EscapeDesktopString(std::string_view text);
// nullopt for an unknown escape or a control character.
std::optional<std::string> UnescapeDesktopString(std::string_view value);

// The group "[Desktop Entry]" with its keys in the order set.
class DesktopEntry {
public:
    // A string value, escaped when written; a key set again keeps its place.
    void Set(const std::string& key, const std::string& value);
    // False (and nothing set) when the arguments cannot be written.
    bool SetExec(const std::vector<ExecArgument>& arguments);
    std::string Text() const;

private:
    void SetWritten(const std::string& key, std::string written);

    std::vector<std::pair<std::string, std::string>> keys_;
};

// The keys of a file's "[Desktop Entry]" group with their values as written; nullopt when
// the group is missing or a line of it is no key.
std::optional<std::map<std::string, std::string>> ReadDesktopEntry(std::string_view text);

} // namespace vistrel
