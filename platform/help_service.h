#pragma once
// Help in place of the help file with context numbers: one page per context in the
// program's help folder. Core code calls ShowHelp; the programs install the Qt service,
// tests a recording one.

#include <string>

namespace vistrel {

// The help's contents and index page.
constexpr int HelpContents = 0;

inline const std::string NoHelpText = "Für diese Seite ist keine Hilfe verfügbar.";

class HelpService {
public:
    virtual ~HelpService() = default;
    // Shows the page of a context (HelpContents for the contents); false when there is none
    // or nothing opens it, which the service tells the user itself.
    virtual bool ShowHelp(int context) = 0;
    // The program ends: whatever the help keeps open may go. Pages in the browser stay.
    virtual void Quit() {}
};

// The service in use; without one installed, nothing is shown and the request is noted on
// standard error.
HelpService& Help();
// Installs a service (not owned); nullptr returns to the fallback.
void SetHelpService(HelpService* service);

bool ShowHelp(int context);
// The help's own names for what a window asks of it: one topic, the contents, the end.
inline bool ShowContext(int context) {
    return ShowHelp(context);
}
inline bool ShowContents() {
    return ShowHelp(HelpContents);
}
inline void QuitHelp() {
    Help().Quit();
}

// The help button of a window with pages: the page's topic, or NoHelpText for a page
// without one (context 0).
void ShowPageHelp(int context);

// The page of a context in a help folder (with its trailing '/'): "index.html" for the
// contents, "N.html" for context N; empty when that file does not exist.
std::string HelpPageFileName(const std::string& helpFolder, int context);

} // namespace vistrel
