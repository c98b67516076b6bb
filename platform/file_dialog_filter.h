#pragma once
// A file dialog's filter text: pairs of a description and a pattern list, separated by
// vertical bars ("Bitmap (*.BMP)|*.BMP|Alle Dateien|*.*"). Each pair is one filter, shown
// by its description as it stands; "*.*" is "*" (every file, with or without an
// extension). The dialog matches the patterns in either case.

#include <string>
#include <vector>

namespace vistrel {

struct DialogFilter {
    std::string Description;
    std::vector<std::string> Patterns; // "*.BMP", "*"

    friend bool operator==(const DialogFilter&, const DialogFilter&) = default;
};

std::vector<DialogFilter> ParseDialogFilters(const std::string& Filter);

// "Description (pattern pattern ...)", the form Qt's file dialog reads: the patterns in the
// last parentheses, the rest the description it shows when it hides the details.
std::string QtNameFilter(const DialogFilter& Filter);

} // namespace vistrel
