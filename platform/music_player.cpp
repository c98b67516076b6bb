/*
 * Matches file names against MusicFileExtensions and builds the dialog's pattern list from the
 * same table.
 */
#include "platform/music_player.h"

#include "platform/file_names.h"
#include "platform/text_encoding.h"

namespace vistrel {

bool IsMusicFileName(std::string_view FileName) {
    const std::string extension = UpperCaseAscii(FileExtension(FileName));
    for (const std::string_view known : MusicFileExtensions) {
        // The extra character is the period: ".MID" is 3 + 1 long, while ".XMID" ends alike but
        // fails the length test.
        if (extension.size() == known.size() + 1 && extension.ends_with(known)) {
            return true;
        }
    }
    return false;
}

std::string MusicFilePatterns() {
    std::string patterns;
    for (const std::string_view known : MusicFileExtensions) {
        patterns += (patterns.empty() ? "*." : ";*.") + std::string(known);
    }
    return patterns;
}

} // namespace vistrel
