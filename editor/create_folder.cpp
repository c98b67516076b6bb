/*
 * Turns a typed name into a clean path, creates it and judges success by what is on the disk
 * afterwards.
 */
#include "editor/create_folder.h"

#include <filesystem>
#include <system_error>

namespace vistrel {

namespace fs = std::filesystem;

std::optional<std::string> CreateFolder(const std::string& Base, const std::string& Text) {
    if (Text.empty()) {
        return std::nullopt;
    }
    std::error_code ec;
    fs::path folder(Text);
    if (folder.is_relative()) {
        const fs::path base = fs::absolute(Base, ec);
        if (ec || Base.empty() || !fs::is_directory(base, ec)) {
            return std::nullopt;
        }
        folder = base / folder;
    }
    // Base "/data" with Text "x/../pics/" becomes "/data/pics/" here, and the next step drops the
    // final slash.
    folder = folder.lexically_normal();
    // "a/b/" names the folder "a/b".
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path()) {
        folder = folder.parent_path();
    }
    fs::create_directories(folder, ec);
    // This check decides, not the error code of the creation, so a folder that was already there
    // succeeds and a file of that name fails.
    if (!fs::is_directory(folder, ec)) {
        return std::nullopt;
    }
    return folder.string();
}

std::string CreateFolderFailedText(const std::string& Text) {
    return "Das Verzeichnis " + Text + " konnte nicht erstellt werden.";
}

} // namespace vistrel
