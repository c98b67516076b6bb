/*
 * Passes files and addresses to the installed service, or to a fallback that prints them and
 * refuses. Both forms of ShellOpen end in the same loop, which gathers the results and shows the
 * error box.
 */
#include "platform/shell_open.h"

#include <cstdio>

#include "platform/message_service.h"

namespace vistrel {

namespace {

class UnavailableShell final : public ShellOpenService {
public:
    ShellOpenResult Open(const std::string& fileOrURL) override {
        std::fprintf(stderr, "Kann nicht geöffnet werden: %s\n", fileOrURL.c_str());
        return ShellOpenResult::Refused;
    }
    void AddOpenablePlace(OpenablePlace) override {}
};

// Borrowed, so the service must stay alive until another one or nullptr is installed.
ShellOpenService* installed = nullptr;

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

ShellOpenService& ShellOpener() {
    static UnavailableShell fallback;
    return installed ? *installed : fallback;
}

void SetShellOpenService(ShellOpenService* service) {
    installed = service;
}

bool ShellOpen(const std::string& fileOrURL) {
    return ShellOpen(std::vector<std::string>{fileOrURL});
}

bool ShellOpen(const std::vector<std::string>& filesOrURLs) {
    bool all = true;
    bool told = false;
    for (const std::string& item : filesOrURLs) {
        const ShellOpenResult result = ShellOpener().Open(item);
        // Open has already run here, so one failure does not keep the later items from being
        // opened. An empty list gives true.
        all = all && result == ShellOpenResult::Opened;
        if (result == ShellOpenResult::NoProgram && !told) {
            MessageDlg(NoProgramText(item), TMsgDlgType::mtError, mbOK, 0);
            told = true;
        }
    }
    return all;
}

std::string NoProgramText(const std::string& fileOrURL) {
    return "Es konnte kein Programm gestartet werden, um \"" + fileOrURL + "\" zu öffnen.";
}

bool IsURL(const std::string& text) {
    // scheme = letter *( letter / digit / "+" / "-" / "." ), then ":".
    if (text.empty() || !IsAsciiLetter(text[0])) {
        return false;
    }
    size_t i = 1;
    while (i < text.size() && (IsAsciiLetter(text[i]) || IsAsciiDigit(text[i]) || text[i] == '+' ||
                               text[i] == '-' || text[i] == '.')) {
        ++i;
    }
    // i is the scheme's length: "https:" stops at 5 and passes, "C:\bild.jpg" stops at 1 and is
    // taken for a drive, "bild.jpg" reaches the end without a colon.
    return i < text.size() && text[i] == ':' && i >= 2;
}

} // namespace vistrel
