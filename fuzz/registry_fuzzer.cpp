// Arbitrary bytes as the settings store's file of the editor's key. Each value reads as its
// type only; the program settings load a value of the wrong type as their default; values
// written (numbers and any text) read back, leave every other value as it read before, keep
// the lines the store does not know, read the same from the file again, and give together
// the file that writing them one by one gives.
#include "engine/settings/program_settings_store.h"
#include "engine/settings/settings.h"
#include "fuzz/corpus_files.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input_file.h"
#include "platform/registry.h"
#include "platform/text_encoding.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

using namespace vistrel;
namespace fs = std::filesystem;

struct Store {
    // In memory where it can be: every write syncs its file.
    fs::path home = FuzzScratchFolder() / ("vistrel-registry-fuzz-" + std::to_string(getpid()));
    Store() {
        fs::create_directories(home / "Velm-Software" / "Vistrel");
        setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    }
    ~Store() {
        std::error_code ec;
        fs::remove_all(home, ec);
    }
    // The file of the key "\Software\Velm-Software\Vistrel\<name>".
    std::string Write(const std::string& name, std::string_view bytes) const {
        WriteCorpusFile(home / "Velm-Software" / "Vistrel" / (name + ".reg"), std::string(bytes));
        return "\\Software\\Velm-Software\\Vistrel\\" + name;
    }
};

// What a value reads as: its type and, for a number or a text, its data.
struct Reading {
    TRegDataType type = TRegDataType::rdUnknown;
    bool exists = false;
    std::variant<std::monostate, int32_t, std::string> data;
    bool operator==(const Reading&) const = default;
};

Reading Read(const TRegistry& registry, const std::string& name) {
    Reading r;
    r.type = registry.GetDataType(name);
    r.exists = registry.ValueExists(name);
    FuzzCheck(r.exists || r.type == TRegDataType::rdUnknown, "a missing value has a type");
    bool isInteger = false;
    bool isString = false;
    try {
        r.data = registry.ReadInteger(name);
        isInteger = true;
    } catch (const ERegistryException&) {
    }
    try {
        r.data = registry.ReadString(name);
        isString = true;
    } catch (const ERegistryException&) {
    }
    FuzzCheck(isInteger == (r.type == TRegDataType::rdInteger), "a number reads otherwise");
    FuzzCheck(isString == (r.type == TRegDataType::rdString), "a text reads otherwise");
    return r;
}

// The names the lines start with, taken plainly between the first two quotes, and some the
// editor uses. Bounded, since every lookup parses every line.
std::vector<std::string> NamesOf(std::string_view text) {
    constexpr size_t MaxNames = 8;
    std::vector<std::string> names = {"ConfirmExit", "StdPause", "TipNr"};
    while (!text.empty() && names.size() < MaxNames) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.size() > 1 && line.front() == '"') {
            names.emplace_back(line.substr(1, line.find('"', 1) - 1));
        }
    }
    return names;
}

bool SameName(const std::string& a, const std::string& b) {
    return UpperCaseAscii(a) == UpperCaseAscii(b);
}

// A setting loads the value stored under its name when that is a number, else its default.
void CheckProgramSettings(const TRegistry& registry) {
    RestoreDefaultSettings();
    LoadProgramSettings();
    const Reading confirm = Read(registry, "ConfirmExit");
    const Reading pause = Read(registry, "StdPause");
    FuzzCheck(
        ConfirmExit ==
            (confirm.type == TRegDataType::rdInteger ? std::get<int32_t>(confirm.data) != 0 : true),
        "ConfirmExit loads otherwise");
    FuzzCheck(StdPause ==
                  (pause.type == TRegDataType::rdInteger ? std::get<int32_t>(pause.data) : 5000),
              "StdPause loads otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Store store;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> names = NamesOf(bytes);

    TRegistry single;
    FuzzCheck(single.OpenKey(store.Write("2.0", bytes), false), "the key does not open");
    CheckProgramSettings(single);
    std::vector<Reading> before;
    for (const std::string& name : names) {
        before.push_back(Read(single, name));
    }

    // A number and a text from the input under names the file has, and one it has not.
    const auto number = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = at; i < at + 4 && i < size; ++i) {
            value = value << 8 | data[i];
        }
        return static_cast<int32_t>(value);
    };
    const std::vector<TRegistryValue> writes = {
        {names[names.size() > 3 ? 3 : 0], number(0)},
        {names.back(), std::string(bytes.substr(size / 2, 24))},
        {"Neu", number(size / 3)},
        {names[size % names.size()], std::string(bytes.substr(size / 4, 8))},
    };
    for (const TRegistryValue& value : writes) {
        if (const int32_t* n = std::get_if<int32_t>(&value.Data)) {
            single.WriteInteger(value.Name, *n);
        } else {
            single.WriteString(value.Name, std::get<std::string>(value.Data));
        }
    }
    TRegistry together;
    FuzzCheck(together.OpenKey(store.Write("together", bytes), false), "the key does not open");
    together.WriteValues(writes);
    FuzzCheck(ReadCorpusFile(together.FileName()) == ReadCorpusFile(single.FileName()),
              "values written together give another file than one by one");

    TRegistry again;
    FuzzCheck(again.OpenKey("\\Software\\Velm-Software\\Vistrel\\2.0", false), "the key is gone");
    for (size_t i = 0; i < names.size(); ++i) {
        Reading expected = before[i];
        for (const TRegistryValue& value : writes) {
            if (SameName(value.Name, names[i])) {
                expected.exists = true;
                if (const int32_t* n = std::get_if<int32_t>(&value.Data)) {
                    expected.type = TRegDataType::rdInteger;
                    expected.data = *n;
                } else {
                    expected.type = TRegDataType::rdString;
                    expected.data = std::get<std::string>(value.Data);
                }
            }
        }
        FuzzCheck(Read(single, names[i]) == expected, "a value reads otherwise after the writes");
        FuzzCheck(Read(again, names[i]) == expected, "a value reads otherwise from the file");
    }
    CheckProgramSettings(again);

    // Every line of the file is still there, in its order, but the replaced value lines.
    const std::string after = ReadCorpusFile(single.FileName());
    size_t from = 0;
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '"') {
            continue;
        }
        const size_t found = after.find(line, from);
        FuzzCheck(found != std::string::npos, "a line the store does not know is lost");
        from = found + line.size();
    }
    return 0;
}
