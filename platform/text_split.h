#pragma once
// A text that holds a list (extensions and patterns after ";", a dialog's filters after "|",
// desktops and folders after ":", key parts after "\"), cut into its pieces.

#include <string_view>
#include <vector>

namespace vistrel {

// The pieces between the separators, the one after the last included: "a;b" gives a and b,
// "a;" gives a and an empty piece, the empty text one empty piece. The pieces point into
// text.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

} // namespace vistrel
