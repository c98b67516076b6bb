/*
 * Turns the user's text into an absolute, normalised path before making the folder, so the name
 * returned is exactly the name that was made.
 */
#include "editor/create_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/file_names.h"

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
    // Works on the text alone, without looking at links: base "/home/a" with "../b/" gives
    // "/home/b/", which the next step shortens to "/home/b".
    folder = folder.lexically_normal();
    // "a/b/" names the folder "a/b".
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path()) {
        folder = folder.parent_path();
    }
    if (!MakeFolder(folder.string())) {
        return std::nullopt;
    }
    return folder.string();
}

std::string CreateFolderFailedText(const std::string& Text) {
    return "Das Verzeichnis " + Text + " konnte nicht erstellt werden.";
}

} // namespace vistrel
