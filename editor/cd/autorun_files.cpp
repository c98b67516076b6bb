/*
 * Composes the texts of the two start files, both of which run the first entry of PlayerFiles with
 * the document in Pictures.
 */
#include "editor/cd/autorun_files.h"

#include "engine/settings/settings.h"

namespace vistrel {

std::string AutorunInfText(const std::string& DocumentName) {
    const std::string& player = PlayerFiles[0];
    return "[autorun]\r\nOPEN=Player\\" + player + " \"Pictures\\" + DocumentName +
           "\"\r\nICON=Player\\" + player + ",0\r\n";
}

// A single-quoted shell string can't contain a quote, so each one closes the string, adds an
// escaped quote and reopens it: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& Text) {
    std::string quoted = "'";
    for (char c : Text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Without a slash in $0 the folder is the current one; for a script in the root dir is empty and
// becomes /. The emptied CDPATH keeps cd from searching elsewhere.
std::string AutorunScriptText(const std::string& DocumentName) {
    return "#!/bin/sh\n"
           "# Starts the show of this CD with the player beside it.\n"
           "dir=${0%/*}\n"
           "[ \"$dir\" = \"$0\" ] && dir=.\n"
           "CDPATH= cd -- \"${dir:-/}\" || exit 1\n"
           "exec ./Player/" +
           PlayerFiles[0] + " " + ShellQuoted("Pictures/" + DocumentName) + "\n";
}

} // namespace vistrel
