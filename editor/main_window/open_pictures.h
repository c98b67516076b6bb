#pragma once
// Opening the selected pictures in the applications the desktop associates with them.

#include <cstdint>
#include <string>

namespace vistrel {

class PictureList;

// Every selected picture in list order, by its resolved absolute name, through the shell's
// rule of what may be opened; a name that resolves to no file is passed over, and the
// shell's answers are ignored.
void OpenPictures(const PictureList& List, const std::string& ShowFileName);

// The list's key press: Enter opens the selected pictures and is consumed (Key becomes 0).
void PicListBoxKeyDown(uint16_t& Key, const PictureList& List, const std::string& ShowFileName);

} // namespace vistrel
