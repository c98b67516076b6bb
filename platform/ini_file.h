#pragma once
// INI (profile) files with the platform's semantics: every call reads or rewrites the file
// itself, so there is nothing to flush. Section and key names compare case-insensitively;
// CR LF and LF are both read, and a rewrite keeps the file's line ends, its other sections,
// keys, comments and their order.

#include "platform/exceptions.h"
#include "platform/replacement_file.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vistrel {

// A write that did not reach the file (read-only file, missing folder, bad name).
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

class TIniFile {
public:
    // A symbolic link at the file's name is followed, or (LinkAtName::Replace, for a file
    // written into a folder the user chose) read as no file and replaced by the first write.
    explicit TIniFile(std::string fileName, LinkAtName links = LinkAtName::Follow)
        : fileName_(std::move(fileName)), links_(links) {}

    const std::string& FileName() const { return fileName_; }

    // The value of the key with blanks around it and one pair of enclosing quotes removed;
    // defaultValue when the file, the section or the key is missing or unreadable.
    std::string ReadString(const std::string& section, const std::string& ident,
                           const std::string& defaultValue) const;
    // Sign and decimal digits or '$'-hex; any other text keeps defaultValue.
    int32_t ReadInteger(const std::string& section, const std::string& ident,
                        int32_t defaultValue) const;
    // Read as an integer: 0 is false, every other number true.
    bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const;

    // Replaces the key's line in place, or appends the key at the end of its section, or the
    // section at the end of the file; a missing file is created (its folder is not). Raises
    // EIniFileException when the file cannot be written; then the file is unchanged.
    void WriteString(const std::string& section, const std::string& ident,
                     const std::string& value);
    void WriteInteger(const std::string& section, const std::string& ident, int32_t value);
    void WriteBool(const std::string& section, const std::string& ident, bool value);
    // Writes the keys and values of one section in their order as WriteString writes each,
    // with one rewrite of the file; when one is refused or the file cannot be written,
    // nothing is written.
    void WriteStrings(const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& values);

private:
    std::string fileName_;
    LinkAtName links_;
};

} // namespace vistrel
