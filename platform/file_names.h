#pragma once
// Parts of file names, also of names written on Windows: '/', '\' and a drive's ':' all
// separate folders.

#include <string_view>

namespace vistrel {

// The extension with its period: from the last period on, unless a '/', '\' or ':'
// follows it; empty when there is none.
inline std::string_view FileExtension(std::string_view name) {
    const size_t period = name.rfind('.');
    if (period == std::string_view::npos ||
        name.find_first_of("/\\:", period + 1) != std::string_view::npos) {
        return {};
    }
    return name.substr(period);
}

} // namespace vistrel
