/*
 * Looks up the page file for a context and opens it, returning false after a notice when there is
 * none.
 */
#include "platform/qt/qt_help_service.h"

#include "platform/message_service.h"
#include "platform/shell_open.h"

namespace vistrel {

bool QtHelpService::ShowHelp(int context) {
    const std::string page = HelpPageFileName(helpFolder_, context);
    if (page.empty()) {
        MessageDlg(NoHelpText, TMsgDlgType::mtInformation, mbOK, 0);
        return false;
    }
    return ShellOpen(page);
}

} // namespace vistrel
