#pragma once
// Building a CD folder D from a show: D/Pictures with copies of the pictures, the music and
// a new show document whose entries name their pictures without a folder, D/Player with the
// player, its picture and its settings file, and the files in D that start the show.

#include <cstdint>
#include <string>

#include "editor/cd/action_progress.h"

namespace vistrel {

class TVistrel;

enum class CDBuildOutcome {
    Refused,  // D/Pictures is the open show's own folder; nothing was made
    HardStop, // D/Pictures could not be made; nothing else was done
    Failed,   // the player's files, the document or the autorun files failed (help 410)
    Done,     // complete, maybe with pictures or music not copied (help 401)
};

struct CDBuildResult {
    CDBuildOutcome Outcome = CDBuildOutcome::Done;
    // Pictures not copied (after No also those not tried) and the music when it failed.
    int32_t Failures = 0;
    // The entries of the choice, and the music when the show plays one.
    int32_t Total = 0;
    // The notes of the summary, each starting with two line breaks.
    std::string Notes;
};

// The message that refuses D because D/Pictures is the folder of the open show's file
// (also through links), where the new document would replace the show; "" when D may be
// used. An untitled show refuses nothing.
std::string CDFolderRefusal(const std::string& D, const std::string& ShowFileName);

// What the summary tells about burning the folder.
std::string CDHintText();

// Builds the CD folder from Show's settings and entries (ShowImage is the tick): the ticked
// entries' pictures, or every entry's with CopyAll. Questions, the refusal, the hard stop
// and the summary are shown through the message service.
CDBuildResult BuildCDFolder(const TVistrel& Show, const std::string& ShowFileName,
                            const std::string& D, bool CopyAll, const ActionProgress& Progress);

} // namespace vistrel
