#pragma once
// A temporary file that holds one fuzz input, for code that reads from a file name only.
// Made once per run and removed when the run ends; in memory (/dev/shm) where there is such
// a folder, since a disk file rewritten for every input costs more than the input's decoding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace vistrel {

// Where fuzz targets keep their files: in memory where there is such a folder.
inline std::filesystem::path FuzzScratchFolder() {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    return std::filesystem::is_directory(memory, error) ? memory
                                                        : std::filesystem::temp_directory_path();
}

class FuzzInputFile {
public:
    // The extension matters to code that picks a reader by the file name.
    explicit FuzzInputFile(const std::string& extension = "") {
        name_ = (FuzzScratchFolder() / "vistrel-fuzz-XXXXXX").string() + extension;
        const int fd = mkstemps(name_.data(), static_cast<int>(extension.size()));
        if (fd < 0) {
            std::abort();
        }
        close(fd);
    }
    ~FuzzInputFile() { unlink(name_.c_str()); }
    FuzzInputFile(const FuzzInputFile&) = delete;
    FuzzInputFile& operator=(const FuzzInputFile&) = delete;

    // Replaces the file's content; returns its name.
    const std::string& Write(const uint8_t* data, size_t size) {
        std::FILE* file = std::fopen(name_.c_str(), "wb");
        if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
            std::abort();
        }
        return name_;
    }

private:
    std::string name_;
};

} // namespace vistrel
