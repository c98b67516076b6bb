#pragma once
// The typed settings store in place of the registry below HKEY_CURRENT_USER\Software.
// A key "\Software\A\B\C" is the file $XDG_CONFIG_HOME/A/B/C.reg (default ~/.config), one
// value per line as a registry export writes it:
//   "Name"=dword:00000001
//   "Name"="text with \" and \\"
// Lines it does not understand are kept, and so are CR LF line ends. Every write replaces the
// file atomically, so each stands on its own as a registry write does.

#include "platform/exceptions.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vistrel {

// A value that is missing or of another type, a write that failed, or no open key.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

enum class TRegDataType { rdUnknown, rdString, rdInteger, rdBinary };

// One value to write: a number as WriteInteger writes it, or a text as WriteString does.
struct TRegistryValue {
    std::string Name;
    std::variant<int32_t, std::string> Data;
};

// The store file of a key below "\Software"; empty when the key has no such form (another
// root branch, an empty, "." or ".." part, a '/') or no home folder is known.
std::string RegistryKeyFileName(const std::string& key);

class TRegistry {
public:
    // Opens the key, creating its folders and an empty store file when canCreate is set.
    // False when the key cannot be opened or created; the previous key is closed either way.
    bool OpenKey(const std::string& key, bool canCreate);
    void CloseKey();
    // The store file of the open key (empty when none is open).
    const std::string& FileName() const { return fileName_; }

    // Value names compare case-insensitively, as in the registry.
    bool ValueExists(const std::string& name) const;
    // rdUnknown for a missing value and for a type this store does not read.
    TRegDataType GetDataType(const std::string& name) const;

    // Each read raises ERegistryException for a missing value or one of another type.
    int32_t ReadInteger(const std::string& name) const;
    std::string ReadString(const std::string& name) const;
    bool ReadBool(const std::string& name) const; // any number but 0 is true

    // Each write replaces the value's line in place (or appends it) and rewrites the file;
    // raises ERegistryException when the file cannot be written, and then nothing changed.
    void WriteInteger(const std::string& name, int32_t value);
    void WriteString(const std::string& name, const std::string& value);
    void WriteBool(const std::string& name, bool value);
    // Writes the values in their order as the writes above do, with one rewrite of the file;
    // raises ERegistryException when the file cannot be written, and then nothing changed.
    void WriteValues(const std::vector<TRegistryValue>& values);

private:
    size_t FindValue(const std::string& name) const;

    std::string fileName_;
    std::vector<std::string> lines_;
    // Whether the file's lines end in CR LF: a rewrite keeps them.
    bool crlf_ = false;
};

} // namespace vistrel
