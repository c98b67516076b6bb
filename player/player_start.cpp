#include "player/player_start.h"

#include <filesystem>
#include <system_error>

namespace vistrel {

std::string ExpandFileName(const std::string& fileName) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(fileName, ec);
    return (ec ? std::filesystem::path(fileName) : absolute).lexically_normal().string();
}

std::string ShowFileMissingText(const std::string& fileName) {
    return "Die Datei \"" + fileName + "\" wurde nicht gefunden!";
}

PlayerStart DecidePlayerStart(const std::vector<std::string>& arguments,
                              const std::function<std::string()>& chooseShowFile) {
    const std::string name =
        !arguments.empty() ? arguments.front() : (chooseShowFile ? chooseShowFile() : "");
    if (name.empty()) {
        return {PlayerStart::Action::Quit, ""};
    }
    const std::string expanded = ExpandFileName(name);
    std::error_code ec;
    const bool exists =
        std::filesystem::exists(expanded, ec) && !std::filesystem::is_directory(expanded, ec);
    return {exists ? PlayerStart::Action::Play : PlayerStart::Action::FileMissing, expanded};
}

} // namespace vistrel
