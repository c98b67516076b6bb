#pragma once
// Erasing the picture files of the crossed entries and removing those entries from the
// main window's list. Only the very file an entry names is erased, never one the resolver
// would find in its place, and never a file that a ticked entry shows.

#include <cstdint>
#include <string>

#include "editor/cd/action_progress.h"

namespace vistrel {

class PictureList;

// Erases a regular file or a symbolic link (the link, not its target); true when it is
// gone. A folder or any other kind of file stays, and so does a read-only file (no write
// permission bit), even for root. Nothing goes to a trash folder.
bool DeletePictureFile(const std::string& Path);

// The file an entry's name names for erasing: an absolute name as it stands, a relative
// one in the folder of the show's file (only when ShowFileName is absolute, so never in an
// untitled show); "" for a name made on Windows (a drive or '\') or without a folder.
std::string ErasableFileName(const std::string& FileName, const std::string& ShowFileName);

struct PictureEraseResult {
    // Files not erased.
    int32_t Failures = 0;
    // The first position where an entry was removed, -1 for none.
    int32_t FirstRemoved = -1;
};

// Erases the files of the chosen entries and removes each entry whose file is gone. A file
// that a ticked entry resolves to (also through links) stays with its entry and counts as
// not erased, without a question; a further entry of a file erased in this run goes without
// one. On any other failure the question whether to go on: every answer but Yes ends.
PictureEraseResult DeletePictures(PictureList& List, const std::string& ShowFileName,
                                  const ActionProgress& Progress, int32_t Choice);

// The erasing of the crossed pictures with its summary: the remaining entries numbered anew
// from the first removal on. Returns the files not erased.
int32_t DeleteCrossedPictures(PictureList& List, const std::string& ShowFileName,
                              const ActionProgress& Progress);

} // namespace vistrel
