#pragma once
// A fresh folder below the system's temporary folder, removed with everything in it.

#include <filesystem>
#include <string>
#include <string_view>

namespace vistrel::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The absolute name of a file inside the folder.
    std::string file(std::string_view name) const { return (path_ / name).string(); }
    // Writes bytes to a file inside the folder and returns its name.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

std::string ReadFileBytes(const std::string& fileName);

} // namespace vistrel::testing
