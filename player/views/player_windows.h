#pragma once
// The player's windows for its start-up: the presentation window with the player's own
// commands, the start logo and the message loop; the window makes its delay dialog when
// it is first asked for.

#include <QPointer>

#include <memory>
#include <string>

#include "engine/show/show_picture_loader.h"
#include "engine/views/show_form.h"
#include "platform/music_player.h"
#include "player/player_run.h"

namespace vistrel {

class PlayerShow;
class TVistrel;

class QtPlayerWindows final : public PlayerWindows {
public:
    // The presentation window's services; left empty, the real files and music.
    explicit QtPlayerWindows(TShowForm::Services Services = {});
    // Frees the presentation window if it is still there, then its companions.
    ~QtPlayerWindows() override;
    QtPlayerWindows(const QtPlayerWindows&) = delete;
    QtPlayerWindows& operator=(const QtPlayerWindows&) = delete;

    std::string ChooseShowFile() override;
    void CreateShowWindow() override;
    void ShowStartLogo() override;
    bool PlayFile(const std::string& FileName) override;
    // Runs until the presentation window is destroyed; the exit code says whether a show
    // chosen after exit failed to load.
    int RunMessageLoop() override;

    // The presentation window while it exists.
    TShowForm* ShowWindow() const { return form_.data(); }
    PlayerShow* Commands() const { return commands_.get(); }

private:
    // The open dialog from the show: the window drops its stay-on-top style meanwhile.
    std::string ChooseNextShowFile();
    void ShowInfo();

    TShowForm::Services services_;
    std::unique_ptr<TVistrel> emptyShow_;
    std::unique_ptr<PlayerShow> commands_;
    QPointer<TShowForm> form_;
};

} // namespace vistrel
