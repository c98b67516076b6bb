/*
 * Maps the startup folder number to the desktop's autostart folder and writes links as desktop
 * entries. Failures to make the folder or write the entry show as an unchanged path or a false
 * result.
 */
#include "platform/shell_link.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/desktop_entry.h"
#include "platform/file_contents.h"
#include "platform/file_names.h"
#include "platform/xdg_folders.h"

namespace vistrel {

namespace fs = std::filesystem;

void GetSpecialFolderPath(int Folder, std::string& Path) {
    if (Folder != CSIDL_STARTUP) {
        return;
    }
    const std::string folder = AutostartFolder();
    if (folder.empty() || !MakeFolder(folder)) {
        return;
    }
    Path = WithTrailingSlash(folder);
}

bool CreateShellLink(const std::string& Target, const std::vector<std::string>& Arguments,
                     const std::string& LinkFile, const std::string& Description) {
    std::vector<ExecArgument> exec{{Target, ""}};
    for (const std::string& argument : Arguments) {
        exec.push_back({argument, ""});
    }
    std::string name = fs::path(LinkFile).filename().string();
    // Only an ending counts, and 8 is its length: in "Show.desktop" the dot is at 4, and 4 + 8 is
    // the size 12, leaving "Show"; "a.desktop.bak" stays whole.
    if (const size_t dot = name.rfind(".desktop");
        dot != std::string::npos && dot + 8 == name.size()) {
        name.erase(dot);
    }
    DesktopEntry entry;
    entry.Set("Type", "Application");
    entry.Set("Name", name);
    entry.Set("Comment", Description);
    // Checked before the write, so a refused command leaves an existing link file untouched.
    if (!entry.SetExec(exec)) {
        return false;
    }
    try {
        WriteFileAtomically(LinkFile, entry.Text());
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace vistrel
