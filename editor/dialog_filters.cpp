#include "editor/dialog_filters.h"

#include <cctype>
#include <filesystem>

#include "engine/routines/text_routines.h"
#include "platform/xdg_folders.h"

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

std::string AnyCase(const std::string& pattern) {
    if (pattern == "*.*") {
        return "*";
    }
    std::string result;
    for (char c : pattern) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            result += '[';
            result += static_cast<char>(std::tolower(u));
            result += static_cast<char>(std::toupper(u));
            result += ']';
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

std::vector<DialogFilter> ParseDialogFilters(const std::string& Filter) {
    const std::vector<std::string> parts = Split(Filter, '|');
    std::vector<DialogFilter> filters;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        DialogFilter f{parts[i], {}};
        for (const std::string& pattern : Split(parts[i + 1], ';')) {
            if (!pattern.empty()) {
                f.Patterns.push_back(AnyCase(pattern));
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

std::string DialogFolderOf(const std::string& FileName) {
    const std::string folder = std::filesystem::path(FileName).parent_path().string();
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

std::string FirstPictureDialogFolder() {
    return IncludeTrailingBackslash(PicturesFolder());
}

std::string FirstDocumentDialogFolder() {
    return IncludeTrailingBackslash(DocumentsFolder());
}

} // namespace vistrel
