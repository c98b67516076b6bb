/*
 * Finds the user's folders from the environment, the password database and user-dirs.dirs. The
 * home folder is the base for defaults, and the configuration folder in turn is the base for the
 * autostart folder, the lists of default applications and user-dirs.dirs. An unknown folder is an
 * empty string, which the helpers pass on instead of appending to it. Nothing is cached, so each
 * call sees the current environment and file.
 */
#include "platform/xdg_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/file_contents.h"
#include "platform/file_names.h"
#include "platform/text_split.h"

namespace vistrel {

namespace {

// The test of the first character also turns away an empty value, whose first character is the
// closing zero.
const char* AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : nullptr;
}

std::string BaseFolder(const char* variable, const char* belowHome) {
    if (const char* value = AbsoluteVariable(variable)) {
        return WithoutTrailingSlash(value);
    }
    const std::string home = HomeFolder();
    // Without this test an unknown home would give "/.config", a folder at the root of the file
    // system.
    return home.empty() ? std::string() : home + belowHome;
}

std::string Below(const std::string& folder, const char* name) {
    return folder.empty() ? std::string() : folder + name;
}

// A value of user-dirs.dirs: "$HOME/..." or "/...", in double quotes, with shell escapes;
// empty for any other form.
std::string UserDirsValue(std::string_view quoted, const std::string& home) {
    // The length test comes first: a lone quote character is both front and back, and size() - 2
    // would wrap around for it.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
        return {};
    }
    quoted = quoted.substr(1, quoted.size() - 2);
    std::string folder;
    if (quoted.starts_with("$HOME")) {
        folder = home;
        quoted.remove_prefix(5);
        // Only the whole name counts: "$HOME/Bilder" with home /home/u gives /home/u/Bilder, while
        // "$HOMEWORK/x" is refused because W follows the five characters removed.
        if (!quoted.empty() && quoted.front() != '/') {
            return {};
        }
    } else if (!quoted.starts_with("/")) {
        return {};
    }
    for (size_t i = 0; i < quoted.size(); ++i) {
        // A backslash is dropped and the character after it taken literally, so \" gives a quote.
        // A backslash at the very end has nothing to escape and is kept.
        if (quoted[i] == '\\' && i + 1 < quoted.size()) {
            ++i;
        }
        folder += quoted[i];
    }
    return folder;
}

// The folder user-dirs.dirs names for the variable, else the variable itself, when it
// exists; else home.
std::string UserFolder(const char* variable) {
    const std::string home = HomeFolder();
    std::string folder;
    const std::string config = XdgConfigHome();
    if (!config.empty()) {
        std::optional<std::string> dirs;
        try {
            dirs = ReadFileContents(config + "/user-dirs.dirs");
        } catch (const std::exception&) {
            // unreadable: as if there were none
        }
        // Sourced by the shell: the last line of the variable counts.
        const std::string name = std::string(variable) + "=";
        for (const std::string& line : SplitLines(dirs.value_or(""))) {
            if (line.starts_with(name)) {
                // A later line replaces an earlier one even when its form is refused; folder is
                // then empty and the environment variable gets its turn.
                folder = UserDirsValue(std::string_view(line).substr(name.size()), home);
            }
        }
    }
    if (folder.empty()) {
        if (const char* value = AbsoluteVariable(variable)) {
            folder = value;
        }
    }
    folder = WithoutTrailingSlash(std::move(folder));
    std::error_code ec;
    // With the error code, is_directory reports a folder it cannot examine as false instead of
    // throwing, and home is used.
    return !folder.empty() && std::filesystem::is_directory(folder, ec) ? folder : home;
}

} // namespace

std::string HomeFolder() {
    if (const char* home = AbsoluteVariable("HOME")) {
        return home;
    }
    // The record belongs to the C library and a later lookup may overwrite it, so the path is
    // returned as a copy.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') {
        return pw->pw_dir;
    }
    return {};
}

std::string XdgConfigHome() {
    return BaseFolder("XDG_CONFIG_HOME", "/.config");
}

std::string XdgDataHome() {
    return BaseFolder("XDG_DATA_HOME", "/.local/share");
}

std::string AutostartFolder() {
    return Below(XdgConfigHome(), "/autostart");
}

std::string MimeAppsListFile() {
    return Below(XdgConfigHome(), "/mimeapps.list");
}

std::string PicturesFolder() {
    return UserFolder("XDG_PICTURES_DIR");
}

std::string DocumentsFolder() {
    return UserFolder("XDG_DOCUMENTS_DIR");
}

std::vector<std::string> UserMimeAppsLists() {
    std::vector<std::string> lists;
    const std::string config = XdgConfigHome();
    if (config.empty()) {
        return lists;
    }
    const char* desktops = std::getenv("XDG_CURRENT_DESKTOP");
    // The order of the names is kept, because earlier lists win over later ones.
    for (const std::string_view piece : SplitAt(desktops ? desktops : "", ':')) {
        std::string name(piece);
        // A name that could leave the folder is no desktop's.
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
            continue;
        }
        for (char& c : name) {
            // The file names use small letters: GNOME leads to gnome-mimeapps.list. The cast to
            // unsigned char is needed because tolower is undefined for negative values.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        lists.push_back(config + "/" + name + "-mimeapps.list");
    }
    lists.push_back(config + "/mimeapps.list");
    const std::string data = XdgDataHome();
    if (!data.empty()) {
        lists.push_back(data + "/applications/mimeapps.list");
    }
    return lists;
}

} // namespace vistrel
