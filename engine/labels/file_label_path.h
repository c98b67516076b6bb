#pragma once
// The path shortening of the file-name label: a path is split at its separator once, and
// the caption is rebuilt from the parts for every width, with an elision mark in place of
// the folders that do not fit. Text widths come from a function the caller supplies (the
// label's font metrics, or a fake in tests).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vistrel {

// Appends the pieces of S between occurrences of Separator to List, in order; the rest
// after the last separator is the last piece, also when empty. An empty Separator gives
// S as the one piece.
void SplitString(const std::string& S, const std::string& Separator,
                 std::vector<std::string>& List);

// The end of the path whose folders stay visible next to the elision mark: drFromLeft keeps
// the folders nearest the file, drFromRight those nearest the start of the path.
enum TDirection : uint8_t { drFromLeft = 0, drFromRight = 1 };

using TextWidthFunction = std::function<int32_t(const std::string&)>;

class FileLabelPath {
public:
    const std::string& FileName() const { return fileName_; }
    const std::string& Separator() const { return separator_; }
    TDirection Direction() const { return direction_; }

    // Each setter returns true when the value changed, so the caption must be rebuilt; the
    // file name and the separator re-split the path then.
    bool SetFileName(const std::string& value);
    bool SetSeparator(const std::string& value);
    bool SetDirection(TDirection value);

    const std::vector<std::string>& Parts() const { return parts_; }
    // The first part is a drive name such as "C:".
    bool HasDrive() const { return drive_; }

    // The caption for a label Width pixels wide.
    std::string Caption(int32_t Width, const TextWidthFunction& TextWidth) const;

private:
    void SplitPath();

    std::string fileName_;
    std::string separator_ = "/";
    TDirection direction_ = drFromLeft;
    std::vector<std::string> parts_;
    bool drive_ = false;
};

} // namespace vistrel
