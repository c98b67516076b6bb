#pragma once
// What the user is told about a show file that did not load, the same on every road that
// loads one: the editor's open command, its show and wallpaper roads, and the player.

#include <string>

#include "engine/document/document.h"

namespace vistrel {

// Shows the box a load's result calls for: an error dialog (OK) for a missing file, one
// that is no show and one of a wrong version, a plain message for a load error, an error
// box with the exception's message for a read error. A loaded file and a container of
// another file type show nothing.
void ReportLoadResult(const VistrelLoadResult& Result, const std::string& FileName);

// Loads FileName into Document and reports the result; an exception that leaves the loader
// (the older format's EInOutError) becomes a ReadError.
VistrelLoadResult LoadShowDocument(TVistrel& Document, const std::string& FileName);

} // namespace vistrel
