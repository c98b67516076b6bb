/*
 * Path helpers that work on the text of a name, with the disk consulted only to make a name
 * absolute, to test what exists and to create folders. The joining helpers build on
 * WithTrailingSlash, and failures of the file system come back as plain results through an
 * error_code.
 */
#include "platform/file_names.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vistrel {

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (name.empty()) {
        return folder;
    }
    return WithTrailingSlash(folder) + name;
}

std::string WithTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string WithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

std::string FolderPart(const std::string& fileName) {
    // Without a slash, npos + 1 wraps to 0 and the result is empty; "a/b.txt" gives "a/".
    return fileName.substr(0, fileName.find_last_of('/') + 1);
}

std::string AbsoluteFolderOf(const std::string& fileName) {
    return fileName.starts_with('/') ? FolderPart(fileName) : std::string();
}

std::string WithForwardSlashes(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

std::string ExpandFileName(const std::string& fileName) {
    if (fileName.empty()) {
        return fileName;
    }
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(fileName, ec);
    // Normalising works on the text alone, so "/link/../x" becomes "/x" even where link is a
    // symbolic link.
    return (ec ? std::filesystem::path(fileName) : absolute).lexically_normal().string();
}

std::string UnusedFileName(std::string Name) {
    const auto taken = [](const std::string& name) {
        std::error_code ec;
        // symlink_status looks at the link itself, so a dangling link still counts as taken.
        return std::filesystem::exists(std::filesystem::symlink_status(name, ec));
    };
    const size_t separator = Name.find_last_of("/\\:");
    const size_t namePart = separator == std::string::npos ? 0 : separator + 1;
    while (taken(Name)) {
        const size_t extension = FileExtension(std::string_view(Name).substr(namePart)).size();
        // The underscore goes in behind namePart, which therefore stays valid in the next round.
        Name.insert(Name.size() - extension, 1, '_');
    }
    return Name;
}

bool MakeFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // create_directories returns false for a folder that was already there, so the answer comes
    // from this test.
    return std::filesystem::is_directory(folder, ec);
}

bool IsExistingFile(const std::string& fileName) {
    std::error_code ec;
    return std::filesystem::is_regular_file(fileName, ec);
}

} // namespace vistrel
