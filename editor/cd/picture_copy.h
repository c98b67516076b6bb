#pragma once
// Copying the pictures of a show's entries into a folder, asking on each failure whether to
// go on: for the CD folder and for the copy of the ticked pictures.

#include <cstdint>
#include <string>

#include "editor/cd/action_progress.h"

namespace vistrel {

class TPicInfoObject;
class TVistrel;

// Whether an entry belongs to a choice (AllPictures, TickedPictures, CrossedPictures).
bool TakesPart(const TPicInfoObject& Entry, int32_t Choice);
// The entries of Show that belong to a choice.
int32_t CountChosen(const TVistrel& Show, int32_t Choice);

struct PictureCopyResult {
    // Failed copies; after the answer No also every entry of the choice not yet tried.
    int32_t Failures = 0;
    // The entries of the choice.
    int32_t Chosen = 0;
    // The entries tried, the overall bar's position at the end.
    int32_t Done = 0;
};

// Copies the pictures of the chosen entries, in list order, into TargetFolder under their
// file-name parts made unique; the overall bar's position is the number of entries tried.
// With a Document, each copied entry is appended to it, named by its copy's file-name part.
PictureCopyResult CopyPictures(const TVistrel& Show, const std::string& ShowFileName,
                               const std::string& TargetFolder, const ActionProgress& Progress,
                               TVistrel* Document, int32_t Choice);

// The copy of the ticked pictures into TargetFolder with its summary; the failures.
int32_t CopyTickedPictures(const TVistrel& Show, const std::string& ShowFileName,
                           const std::string& TargetFolder, const ActionProgress& Progress);

} // namespace vistrel
