/*
 * Settles on a name, expands it and maps the result to an action, leaving the message and the exit
 * code to the caller.
 */
#include "player/player_start.h"

#include "platform/file_names.h"

namespace vistrel {

std::string ShowFileMissingText(const std::string& fileName) {
    return "Die Datei \"" + fileName + "\" wurde nicht gefunden!";
}

PlayerStart DecidePlayerStart(const std::vector<std::string>& arguments,
                              const std::function<std::string()>& chooseShowFile) {
    // Further arguments are ignored, and an empty first argument quits without asking the dialog.
    const std::string name =
        !arguments.empty() ? arguments.front() : (chooseShowFile ? chooseShowFile() : "");
    if (name.empty()) {
        return {PlayerStart::Action::Quit, ""};
    }
    const std::string expanded = ExpandFileName(name);
    return {IsExistingFile(expanded) ? PlayerStart::Action::Play : PlayerStart::Action::FileMissing,
            expanded};
}

} // namespace vistrel
