#pragma once
// The create-folder dialog's work: a folder named by the user, relative to a base folder or
// absolute, made with every missing parent. The current folder is never changed.

#include <optional>
#include <string>

namespace vistrel {

// The folder's absolute, cleaned name when it exists afterwards (an existing folder counts
// as made); nullopt for an empty text, a relative text whose base folder does not exist, or
// a folder that cannot be made (no permission, a file in the way).
std::optional<std::string> CreateFolder(const std::string& Base, const std::string& Text);

// "Das Verzeichnis <text> konnte nicht erstellt werden."
std::string CreateFolderFailedText(const std::string& Text);

} // namespace vistrel
