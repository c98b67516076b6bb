/*
 * Finds the running program's own file through its /proc link and derives the folder from it,
 * falling back to the current folder when the link cannot be read.
 */
#include "platform/program_folder.h"

#include <filesystem>
#include <system_error>

namespace vistrel {

std::string ProgramFileName() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

std::string ProgramFolder() {
    const std::string exe = ProgramFileName();
    std::error_code ec;
    std::string folder = exe.empty() ? std::filesystem::current_path(ec).string()
                                     : std::filesystem::path(exe).parent_path().string();
    // "/" stays as it is, "/opt/app" becomes "/opt/app/".
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace vistrel
