#include "platform/program_folder.h"

#include <filesystem>
#include <system_error>

namespace vistrel {

std::string ProgramFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::string folder =
        ec ? std::filesystem::current_path(ec).string() : exe.parent_path().string();
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace vistrel
