#include "platform/music_player.h"

#include "platform/file_names.h"
#include "platform/text_encoding.h"

namespace vistrel {

bool IsMusicFileName(std::string_view FileName) {
    static constexpr std::string_view extensions[] = {".WAV", ".MID", ".MIDI", ".RMI",
                                                      ".MP3", ".OGG", ".FLAC", ".OPUS"};
    const std::string extension = UpperCaseAscii(FileExtension(FileName));
    for (const std::string_view known : extensions) {
        if (extension == known) {
            return true;
        }
    }
    return false;
}

} // namespace vistrel
