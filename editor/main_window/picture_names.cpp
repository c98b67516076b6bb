/*
 * Keeps one counter per upper-cased name; Contains looks only for the key, so Remove has to erase
 * a counter that reaches zero.
 */
#include "editor/main_window/picture_names.h"

#include "platform/text_encoding.h"

namespace vistrel {

void PictureNames::Add(std::string_view FileName) {
    ++counts_[UpperCaseAscii(FileName)];
}

void PictureNames::Remove(std::string_view FileName) {
    const auto found = counts_.find(UpperCaseAscii(FileName));
    if (found != counts_.end() && --found->second == 0) {
        counts_.erase(found);
    }
}

bool PictureNames::Contains(std::string_view FileName) const {
    return counts_.contains(UpperCaseAscii(FileName));
}

} // namespace vistrel
