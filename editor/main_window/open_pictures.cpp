/*
 * Resolves the selected rows to absolute file names and hands them to the shell in one call; Enter
 * in the list does the same.
 */
#include "editor/main_window/open_pictures.h"

#include "editor/main_window/picture_list.h"
#include "engine/document/document.h"
#include "engine/pictures/picture_file_names.h"
#include "platform/shell_open.h"

namespace vistrel {

namespace {

constexpr uint16_t EnterKey = 13;

} // namespace

void OpenPictures(const PictureList& List, const std::string& ShowFileName) {
    std::vector<std::string> names;
    for (const int32_t row : SelectedItems(List)) {
        std::string name = ResolvePictureFileName(List.Entry(row).FileName, ShowFileName);
        if (!name.empty()) {
            names.push_back(std::move(name));
        }
    }
    // The call is made even when no name resolved, then with an empty list.
    ShellOpen(names);
}

void PicListBoxKeyDown(uint16_t& Key, const PictureList& List, const std::string& ShowFileName) {
    if (Key == EnterKey) {
        Key = 0;
        OpenPictures(List, ShowFileName);
    }
}

} // namespace vistrel
