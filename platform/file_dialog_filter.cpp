#include "platform/file_dialog_filter.h"

namespace vistrel {

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

} // namespace

std::vector<DialogFilter> ParseDialogFilters(const std::string& Filter) {
    const std::vector<std::string> parts = Split(Filter, '|');
    std::vector<DialogFilter> filters;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        DialogFilter f{parts[i], {}};
        for (const std::string& pattern : Split(parts[i + 1], ';')) {
            if (!pattern.empty()) {
                f.Patterns.push_back(pattern == "*.*" ? "*" : pattern);
            }
        }
        filters.push_back(std::move(f));
    }
    return filters;
}

std::string QtNameFilter(const DialogFilter& Filter) {
    std::string patterns;
    for (const std::string& p : Filter.Patterns) {
        patterns += (patterns.empty() ? "" : " ") + p;
    }
    return Filter.Description + " (" + patterns + ")";
}

} // namespace vistrel
