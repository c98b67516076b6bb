/*
 * Creates the Qt application, then lets the player start from its command-line arguments and
 * returns the resulting exit code.
 */
#include "player/views/vistrel_player_main.h"

#include "platform/qt/desktop_application.h"
#include "player/player_run.h"
#include "player/player_start.h"
#include "player/views/player_windows.h"

namespace vistrel {

int VistrelPlayerMain(int argc, char** argv) {
    DesktopApplication app(argc, argv, PlayerTitle);
    return RunShowingErrors(
        [&app] {
            // Local to the lambda, so the windows are destroyed before the application object,
            // which Qt widgets must not outlive.
            QtPlayerWindows windows;
            return RunPlayer(app.Arguments(), windows);
        },
        PlayerExitNoShow);
}

} // namespace vistrel
