#include "platform/file_names.h"

#include <filesystem>
#include <system_error>

namespace vistrel {

std::string ExpandFileName(const std::string& fileName) {
    if (fileName.empty()) {
        return fileName;
    }
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(fileName, ec);
    return (ec ? std::filesystem::path(fileName) : absolute).lexically_normal().string();
}

bool IsExistingFile(const std::string& fileName) {
    std::error_code ec;
    return std::filesystem::is_regular_file(fileName, ec);
}

} // namespace vistrel
