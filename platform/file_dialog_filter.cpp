/*
 * Turns a filter string of descriptions and patterns separated by '|' into a list, and each entry
 * into the form Qt's file dialogs take.
 */
#include "platform/file_dialog_filter.h"

#include "platform/text_split.h"

namespace vistrel {

std::vector<DialogFilter> ParseDialogFilters(const std::string& Filter) {
    const std::vector<std::string_view> parts = SplitAt(Filter, '|');
    std::vector<DialogFilter> filters;
    // Steps by pairs: "Bilder|*.bmp;*.*|Rest" gives one filter with "*.bmp" and "*", as "Rest" has
    // no partner.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        DialogFilter f{std::string(parts[i]), {}};
        for (const std::string_view pattern : SplitAt(parts[i + 1], ';')) {
            if (!pattern.empty()) {
                // In Qt "*.*" would miss names without a dot.
                f.Patterns.emplace_back(pattern == "*.*" ? "*" : pattern);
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
