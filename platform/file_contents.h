#pragma once
// Whole-file reading and replacing for the files the system keeps (settings store, INI
// files, desktop entries, saved pictures): a reader never sees a half-written file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/replacement_file.h"

namespace vistrel {

// The file's bytes; nullopt when it does not exist, nor (LinkAtName::Replace) when a symbolic
// link stands at its name: a write would replace the link, so what it names is no content
// of this file. Any other failure raises EInOutError.
std::optional<std::string> ReadFileContents(const std::string& fileName,
                                            LinkAtName links = LinkAtName::Follow);

// Replaces (or creates) the file with the given bytes through a temporary file in the same
// folder and a rename. A symbolic link is followed or replaced as links says, an existing
// file keeps its mode. A file without any write permission bit counts as read-only, as on
// Windows, even for root. Raises EInOutError and leaves the old file untouched on any
// failure; the folder must exist. A file made from others may leave the syncing to the
// system (CommitSync::None).
void WriteFileAtomically(const std::string& fileName, std::string_view contents,
                         CommitSync sync = CommitSync::ToDisk,
                         LinkAtName links = LinkAtName::Follow);

// The lines of a text with LF or CR LF line ends, without the line ends; crlf (when given)
// tells whether any line ended in CR LF.
std::vector<std::string> SplitLines(std::string_view text, bool* crlf = nullptr);

} // namespace vistrel
