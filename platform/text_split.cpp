/*
 * Cuts pieces off the front of a view without copying characters.
 */
#include "platform/text_split.h"

namespace vistrel {

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const size_t end = text.find(separator);
        // With no separator left, end is npos and substr takes the rest.
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return pieces;
        }
        text.remove_prefix(end + 1);
    }
}

} // namespace vistrel
