/*
 * Hooks two commands into the show controller and carries them out through the callbacks in the
 * services. Exit either closes the window or asks for a file and loads it into the controller's
 * present document.
 */
#include "player/player_show.h"

#include "engine/document/document.h"
#include "engine/document/load_messages.h"
#include "engine/settings/settings.h"
#include "engine/show/show_controller.h"
#include "platform/file_names.h"
#include "platform/timer.h"

namespace vistrel {

// CloseWindow must be set, while the other two services may be empty.
PlayerShow::PlayerShow(ShowController& Show, PlayerShowServices Services)
    : show_(Show), services_(std::move(Services)) {
    show_.OnExit = [this] { ExitBtnClick(); };
    show_.OnInfo = [this] { InfoBtnClick(); };
}

void PlayerShow::ExitBtnClick() {
    if (!ChooseNewVistrelAfterExit) {
        services_.CloseWindow();
        return;
    }
    show_.CloseMusic();
    show_.SlydeTimer().SetEnabled(false);
    // Without a dialog service the name is empty, just as after a cancelled dialog.
    const std::string chosen =
        ExpandFileName(services_.ChooseShowFile ? services_.ChooseShowFile() : "");
    if (IsExistingFile(chosen)) {
        OpenNextShow(chosen);
    } else {
        services_.CloseWindow();
    }
}

void PlayerShow::InfoBtnClick() {
    if (services_.ShowInfo) {
        services_.ShowInfo();
    }
}

bool PlayerShow::OpenNextShow(const std::string& Name) {
    show_.CloseComments();
    TVistrel* document = show_.Document();
    if (document == nullptr || !LoadShowDocument(*document, Name)) {
        // The flag outlives the window: after the message loop it turns the exit code into
        // PlayerExitNoShow.
        loadFailed_ = true;
        services_.CloseWindow();
        return false;
    }
    show_.StartShow(document, false);
    show_.SlydeTimer().SetInterval(show_.ShowDelay());
    show_.NextPicture(true);
    return true;
}

} // namespace vistrel
