#include "editor/picture_list.h"

#include "engine/document/document.h"
#include "engine/pictures/picture_file_names.h"

namespace vistrel {

std::string PictureItemText(int32_t Index, const std::string& FileName) {
    return std::to_string(Index + 1) + ". " + ExtractNamePart(FileName);
}

void RenumberItems(PictureList& List, int32_t From, int32_t To) {
    if (From < 0 || From > To || To >= List.Count()) {
        return;
    }
    for (int32_t i = From; i <= To; ++i) {
        List.SetText(i, PictureItemText(i, List.Entry(i).FileName));
    }
}

} // namespace vistrel
