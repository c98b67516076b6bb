// Arbitrary bytes twice: as an Exec value read from a file, and as arguments to write (split
// at NUL bytes; a first byte 1 to 4 gives the argument the field code %f, %F, %u or %U).
// Whatever reads must write and read back the same; whatever is written must stay one key
// of one line and read back as the same arguments; a refusal must have its reason.
#include "fuzz/fuzz_check.h"
#include "platform/desktop_entry.h"
#include "platform/text_encoding.h"

#include <cstdint>
#include <string_view>

namespace {

using namespace vistrel;

std::vector<ExecArgument> Arguments(std::string_view bytes) {
    static const char* const codes[] = {"%f", "%F", "%u", "%U"};
    std::vector<ExecArgument> arguments;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\0');
        std::string_view piece = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        ExecArgument argument;
        if (!piece.empty() && piece.front() >= 1 && piece.front() <= 4) {
            argument.FieldCode = codes[piece.front() - 1];
            piece.remove_prefix(1);
        }
        argument.Literal = piece;
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

// The writer's rules, stated once more on their own.
bool Writable(const std::vector<ExecArgument>& arguments) {
    if (arguments.empty()) {
        return false;
    }
    for (const ExecArgument& argument : arguments) {
        if (!IsValidUtf8(argument.Literal)) {
            return false;
        }
        bool quoted = argument.Literal.empty() && argument.FieldCode.empty();
        for (const char c : argument.Literal) {
            const auto u = static_cast<unsigned char>(c);
            if ((u < 0x20 || u == 0x7F) && c != '\t' && c != '\n' && c != '\r') {
                return false;
            }
            quoted = quoted || std::string_view(" \t\n\r\"'\\><~|&;$*?#()`").find(c) !=
                                   std::string_view::npos;
        }
        if (quoted && !argument.FieldCode.empty()) {
            return false;
        }
    }
    return true;
}

void CheckWritten(const std::string& value, const std::vector<ExecArgument>& arguments) {
    for (const char c : value) {
        const auto u = static_cast<unsigned char>(c);
        FuzzCheck(u >= 0x20 && u != 0x7F, "a control character in the written value");
    }
    FuzzCheck(ReadDesktopExec(value) == arguments, "the written value reads back differently");
    DesktopEntry entry;
    entry.Set("Type", "Application");
    FuzzCheck(entry.SetExec(arguments), "the entry refuses what the writer wrote");
    const auto keys = ReadDesktopEntry(entry.Text());
    FuzzCheck(keys && keys->size() == 2 && keys->at("Exec") == value, "the value left its key");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const auto read = ReadDesktopExec(bytes)) {
        const auto written = WriteDesktopExec(*read);
        FuzzCheck(written.has_value(), "what was read cannot be written");
        CheckWritten(*written, *read);
    }

    const std::vector<ExecArgument> arguments = Arguments(bytes);
    const auto written = WriteDesktopExec(arguments);
    FuzzCheck(written.has_value() == Writable(arguments), "a refusal without its reason");
    if (written) {
        CheckWritten(*written, arguments);
    }
    return 0;
}
