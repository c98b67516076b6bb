/*
 * Turns the start decision into an exit code or a running show. The decision comes first, so a
 * cancelled dialog or a missing file ends the run before settings are read or a window exists.
 */
#include "player/player_run.h"

#include "engine/settings/player_settings_location.h"
#include "engine/settings/settings.h"
#include "platform/message_service.h"
#include "player/player_settings.h"
#include "player/player_start.h"

namespace vistrel {

bool ShowsStartLogo(int32_t LogoPause) {
    return LogoPause > 0;
}

int RunPlayer(const std::vector<std::string>& arguments, PlayerWindows& windows) {
    const PlayerStart start =
        DecidePlayerStart(arguments, [&windows] { return windows.ChooseShowFile(); });
    switch (start.action) {
    case PlayerStart::Action::Quit:
        return PlayerExitOK;
    case PlayerStart::Action::FileMissing:
        MessageBox(ShowFileMissingText(start.FileName), ApplicationTitle(), TMsgDlgType::mtError,
                   mbCancel);
        return PlayerExitNoShow;
    case PlayerStart::Action::Play:
        break;
    }
    // Before the window: its off-screen bitmap and its info button follow the file.
    if (const std::string file = PlayerSettingsFileToRead(); !file.empty()) {
        ReadPlayerSettings(file);
    }
    windows.CreateShowWindow();
    // LogoPause is the setting here, which the file read above may have changed.
    if (ShowsStartLogo(LogoPause)) {
        windows.ShowStartLogo();
    }
    // The show must have started before the message loop runs; otherwise the loop is skipped.
    if (!windows.PlayFile(start.FileName)) {
        return PlayerExitNoShow;
    }
    return windows.RunMessageLoop();
}

} // namespace vistrel
