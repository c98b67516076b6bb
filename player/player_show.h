#pragma once
// The player's own commands of the presentation window: its exit command may offer
// another show and play it in the same window and document, and its info command shows
// the player's info window.

#include <functional>
#include <string>

namespace vistrel {

class ShowController;

struct PlayerShowServices {
    // The open dialog; empty when cancelled.
    std::function<std::string()> ChooseShowFile;
    // The player's info window, modally.
    std::function<void()> ShowInfo;
    // Closes the presentation window, which ends the player.
    std::function<void()> CloseWindow;
};

class PlayerShow {
public:
    // Becomes the controller's exit and info command; it must live as long as the
    // controller may call them.
    PlayerShow(ShowController& Show, PlayerShowServices Services);
    PlayerShow(const PlayerShow&) = delete;
    PlayerShow& operator=(const PlayerShow&) = delete;

    // Without ChooseNewVistrelAfterExit the window closes. Otherwise the music stops, the
    // show stands, and the open dialog asks for another show: an existing file plays in
    // this window, anything else closes it.
    void ExitBtnClick();
    void InfoBtnClick();
    // Loads Name into the window's own document and shows its first shown entry at once,
    // running; the comments box closes and is not opened again by the new show. A file
    // that does not load (after the loader's message) closes the window.
    bool OpenNextShow(const std::string& Name);

    // A show chosen after exit did not load.
    bool LoadFailed() const { return loadFailed_; }

private:
    ShowController& show_;
    PlayerShowServices services_;
    bool loadFailed_ = false;
};

} // namespace vistrel
