// Arbitrary bytes as an INI file. Reading must give every key's value on one line; a write
// must read back, leave every other key as it read before and the file as it was when it is
// refused; several keys written together must give the file that writing them one by one
// gives.
#include "fuzz/corpus_files.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input_file.h"
#include "platform/ini_file.h"
#include "platform/text_encoding.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace vistrel;

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

struct Key {
    std::string section;
    std::string ident;
};

bool SameKey(const Key& a, const Key& b) {
    return UpperCaseAscii(a.section) == UpperCaseAscii(b.section) &&
           UpperCaseAscii(a.ident) == UpperCaseAscii(b.ident);
}

// The keys the text names, as a reader of the format sees them: a line starting with '['
// opens a section, any other line with '=' names a key. Bounded, since every read reads
// the whole file again.
std::vector<Key> KeysOf(std::string_view text) {
    constexpr size_t MaxKeys = 12;
    std::vector<Key> keys = {{"Player", "LogoPause"}};
    std::string section;
    while (!text.empty() && keys.size() < MaxKeys) {
        const size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line = Trim(line.substr(0, line.size() - 1));
        }
        if (!line.empty() && line.front() == '[') {
            section = Trim(line.substr(1, line.find(']') == std::string_view::npos
                                              ? std::string_view::npos
                                              : line.find(']') - 1));
        } else if (const size_t equals = line.find('='); equals != std::string_view::npos) {
            keys.push_back({section, std::string(Trim(line.substr(0, equals)))});
        }
    }
    return keys;
}

// A value that reads back as it was written: letters and digits taken from the input.
std::string ValueFrom(std::string_view bytes, size_t salt) {
    std::string value = "v" + std::to_string(salt);
    for (const char c : bytes.substr(0, 8)) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            value += c;
        }
    }
    return value;
}

constexpr const char* Missing = "\x01missing";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzInputFile single(".ini");
    static FuzzInputFile together(".ini");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<Key> keys = KeysOf(bytes);

    TIniFile ini(single.Write(data, size));
    std::vector<std::string> before;
    for (const Key& key : keys) {
        before.push_back(ini.ReadString(key.section, key.ident, Missing));
        FuzzCheck(before.back().find('\n') == std::string::npos, "a value spans lines");
    }

    // Up to three keys of the file (a section's first, a repeated one, a new one) in the
    // section of the first key the file names.
    const Key& target = keys.size() > 1 ? keys[1] : keys[0];
    std::vector<std::pair<std::string, std::string>> writes = {
        {target.ident, ValueFrom(bytes, 1)},
        {keys.back().ident, ValueFrom(bytes.substr(size / 2), 2)},
        {"Neu", ValueFrom(bytes.substr(size / 3), 3)},
    };
    if (size % 2 == 1) {
        writes.push_back({target.ident, ValueFrom(bytes.substr(size / 4), 4)});
    }

    TIniFile batch(together.Write(data, size));
    bool refused = false;
    try {
        batch.WriteStrings(target.section, writes);
    } catch (const EIniFileException&) {
        refused = true;
    }
    if (refused) {
        FuzzCheck(ReadCorpusFile(batch.FileName()) == bytes, "a refused write changed the file");
        return 0;
    }
    for (const auto& [ident, value] : writes) {
        try {
            ini.WriteString(target.section, ident, value);
        } catch (const EIniFileException&) {
            FuzzCheck(false, "a key written together is refused on its own");
        }
    }
    FuzzCheck(ReadCorpusFile(batch.FileName()) == ReadCorpusFile(ini.FileName()),
              "keys written together give another file than one by one");

    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string now = ini.ReadString(keys[i].section, keys[i].ident, Missing);
        const Key& key = keys[i];
        std::string expected = before[i];
        for (const auto& [ident, value] : writes) {
            if (SameKey(key, {target.section, std::string(Trim(ident))})) {
                expected = value;
            }
        }
        FuzzCheck(now == expected, "a key reads otherwise after a write");
    }
    return 0;
}
