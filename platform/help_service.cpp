/*
 * Passes help requests to the installed service or a fallback, and maps context numbers to page
 * files.
 */
#include "platform/help_service.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/message_service.h"

namespace vistrel {

namespace {

class UnavailableHelp final : public HelpService {
public:
    bool ShowHelp(int context) override {
        std::fprintf(stderr, "Keine Hilfe zum Kontext %d\n", context);
        return false;
    }
};

HelpService* installed = nullptr;

} // namespace

HelpService& Help() {
    static UnavailableHelp fallback;
    return installed ? *installed : fallback;
}

void SetHelpService(HelpService* service) {
    installed = service;
}

bool ShowHelp(int context) {
    return Help().ShowHelp(context);
}

void ShowPageHelp(int context) {
    // Context 0 means a page without a topic here, although ShowHelp takes the same number as the
    // contents.
    if (context == 0) {
        ShowMessage(NoHelpText);
    } else {
        ShowContext(context);
    }
}

std::string HelpPageFileName(const std::string& helpFolder, int context) {
    if (context < 0) {
        return {};
    }
    // Context 0 gives "index.html", context 12 gives "12.html".
    const std::string page =
        helpFolder + (context == HelpContents ? "index" : std::to_string(context)) + ".html";
    // With an error code the check does not throw on a file system error; the page then counts as
    // missing.
    std::error_code ec;
    return std::filesystem::is_regular_file(page, ec) ? page : std::string();
}

} // namespace vistrel
