/*
 * Finds unused names for the files being written and makes a show's file name fit for use inside
 * the CD's files.
 */
#include "editor/cd/target_names.h"

#include <utility>

#include "engine/pictures/picture_file_names.h"
#include "platform/file_names.h"

namespace vistrel {

void MakeUniqueTargetName(std::string& Target) {
    Target = UnusedFileName(std::move(Target));
}

std::string CDDocumentName(const std::string& ShowFileName) {
    std::string name = ExtractNamePart(ShowFileName);
    for (char& c : name) {
        // Plain char may be signed; without the cast the bytes of a UTF-8 umlaut would be
        // negative, fall below 0x20 and turn into '_'.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || u < 0x20 || u == 0x7F) {
            c = '_';
        }
    }
    return name;
}

} // namespace vistrel
