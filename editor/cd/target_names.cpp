#include "editor/cd/target_names.h"

#include <filesystem>
#include <system_error>

#include "engine/pictures/picture_file_names.h"
#include "platform/file_names.h"

namespace vistrel {

namespace {

bool Taken(const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(name, ec));
}

} // namespace

void MakeUniqueTargetName(std::string& Target) {
    const size_t namePart = Target.size() - ExtractNamePart(Target).size();
    while (Taken(Target)) {
        const size_t extension = FileExtension(std::string_view(Target).substr(namePart)).size();
        Target.insert(Target.size() - extension, 1, '_');
    }
}

std::string CDDocumentName(const std::string& ShowFileName) {
    std::string name = ExtractNamePart(ShowFileName);
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || u < 0x20 || u == 0x7F) {
            c = '_';
        }
    }
    return name;
}

} // namespace vistrel
