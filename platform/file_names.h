#pragma once
// File names: their parts, also of names written on Windows ('/', '\' and a drive's ':' all
// separate folders), joining them, the full form of a name, whether it names an existing
// file, and making a folder.

#include <string>
#include <string_view>

namespace vistrel {

// The extension with its period: from the last period on, unless a '/', '\' or ':'
// follows it; empty when there is none.
inline std::string_view FileExtension(std::string_view name) {
    const size_t period = name.rfind('.');
    if (period == std::string_view::npos ||
        name.find_first_of("/\\:", period + 1) != std::string_view::npos) {
        return {};
    }
    return name.substr(period);
}

// Name below Folder: one '/' between them unless Folder is empty or ends in '/'; an empty
// Name gives Folder as it stands.
std::string JoinPath(const std::string& folder, const std::string& name);

// Folder with a trailing '/'; the empty name stays empty.
std::string WithTrailingSlash(std::string folder);

// Folder without its trailing '/'s; the root stays "/".
std::string WithoutTrailingSlash(std::string folder);

// The folder part of a name with its trailing '/' (all up to its last '/'); "" for a name
// without a folder.
std::string FolderPart(const std::string& fileName);

// The folder of an absolute file name with its trailing '/'; "" for a relative name.
std::string AbsoluteFolderOf(const std::string& fileName);

// A name written on Windows with '/' for each '\'.
std::string WithForwardSlashes(std::string name);

// The class library's ExpandFileName: absolute against the current folder, "." and ".."
// resolved; the empty name stays empty, and a name that cannot be made absolute (the
// current folder is gone) is only tidied.
std::string ExpandFileName(const std::string& fileName);

// Name itself while nothing of that name exists (a file, a folder, a link, also a dangling
// one); otherwise with underscores before the extension of its file-name part, or at its
// end without one, until the name is free: a.jpg, a_.jpg, a__.jpg.
std::string UnusedFileName(std::string Name);

// Makes the folder with every missing parent; whether a folder stands at the name afterwards
// (one that was there counts).
bool MakeFolder(const std::string& folder);

// True for an existing regular file, also through a symbolic link; a folder, a pipe or a
// device is none. Every road that takes a file the user named asks this one question.
bool IsExistingFile(const std::string& fileName);

} // namespace vistrel
