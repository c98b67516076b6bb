#pragma once
// The player's start-up decisions: which show to play, or why not to play at all.

#include <functional>
#include <string>
#include <vector>

namespace vistrel {

inline const std::string PlayerTitle = "Velm-Software Vistrel-Player";

struct PlayerStart {
    enum class Action {
        Quit,        // no argument and the open dialog was cancelled: end at once, exit code 0
        FileMissing, // tell the user, then end with exit code 1
        Play,        // play FileName
    };
    Action action = Action::Quit;
    // The show's full name (for FileMissing the expanded name that was not found).
    std::string FileName;
};

// The first argument is the show; without one, chooseShowFile asks (empty when cancelled).
// A relative name is taken from the current folder.
PlayerStart DecidePlayerStart(const std::vector<std::string>& arguments,
                              const std::function<std::string()>& chooseShowFile);

// "Die Datei "<name>" wurde nicht gefunden!"
std::string ShowFileMissingText(const std::string& fileName);

} // namespace vistrel
