#include "editor/picture_list.h"

#include "engine/pictures/picture_file_names.h"

namespace vistrel {

std::string PictureItemText(int32_t Index, const std::string& FileName) {
    return std::to_string(Index + 1) + ". " + ExtractNamePart(FileName);
}

} // namespace vistrel
