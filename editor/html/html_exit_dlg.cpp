/*
 * Serves the closing dialog's two buttons; without a first page the browser button does nothing.
 */
#include "editor/html/html_exit_dlg.h"

#include "platform/help_service.h"
#include "platform/shell_open.h"

namespace vistrel {

void THTMLExitController::StartBrowserBtnClick() const {
    if (!result_.FirstPage().empty()) {
        ShellOpen(result_.FirstPage());
    }
}

void THTMLExitController::HelpBtnClick() const {
    ShowHelp(HelpContext);
}

} // namespace vistrel
