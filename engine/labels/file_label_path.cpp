/*
 * Splits a path at its separator and builds captions from the pieces that fit a given width. The
 * setters split again when the name or the separator changes, because Caption relies on the parts
 * matching the name. Caption tries the full name first, then an elided form with as many whole
 * folders as fit, and falls back to the bare last part.
 */
#include "engine/labels/file_label_path.h"

namespace vistrel {

void SplitString(const std::string& S, const std::string& Separator,
                 std::vector<std::string>& List) {
    if (Separator.empty()) {
        // Would match everywhere without consuming anything.
        List.push_back(S);
        return;
    }
    size_t from = 0;
    // Adjacent separators give empty pieces: "a//b" split at "/" becomes "a", "" and "b".
    for (size_t p = S.find(Separator); p != std::string::npos; p = S.find(Separator, from)) {
        List.push_back(S.substr(from, p - from));
        from = p + Separator.size();
    }
    List.push_back(S.substr(from));
}

bool FileLabelPath::SetFileName(const std::string& value) {
    if (value == fileName_) {
        return false;
    }
    fileName_ = value;
    SplitPath();
    return true;
}

bool FileLabelPath::SetSeparator(const std::string& value) {
    if (value == separator_) {
        return false;
    }
    separator_ = value;
    SplitPath();
    return true;
}

bool FileLabelPath::SetDirection(TDirection value) {
    if (value == direction_) {
        return false;
    }
    direction_ = value;
    return true;
}

void FileLabelPath::SplitPath() {
    parts_.clear();
    SplitString(fileName_, separator_, parts_);
    // A path that begins with the separator (a network path) has an empty first part.
    drive_ = !parts_.empty() && parts_[0].size() >= 2 && parts_[0].back() == ':';
}

std::string FileLabelPath::Caption(int32_t Width, const TextWidthFunction& TextWidth) const {
    // An empty name returns here, which also covers a new object whose parts_ is still empty;
    // below, parts_ has at least one piece, so n - 1 is valid.
    if (fileName_.empty() || TextWidth(fileName_) <= Width) {
        return fileName_;
    }
    const size_t n = parts_.size();
    const std::string E = "..." + separator_;
    const std::string& L = parts_[n - 1];
    const int64_t widthE = TextWidth(E);
    const int64_t widthL = TextWidth(L);
    // The last part is returned whole even when it is wider than Width.
    if (widthE + widthL >= Width) {
        return L;
    }
    std::string D;
    size_t firstFolder = 0;
    if (drive_) {
        D = parts_[0] + separator_;
        firstFolder = 1;
    }
    // The width of everything except the folders. With 1 pixel per character, "C:/aa/bb/cc/f.txt"
    // and Width 16 give 3 + 4 + 5 = 12, which leaves 4 for folders: drFromLeft yields
    // "C:/.../cc/f.txt", drFromRight "C:/aa/.../f.txt".
    const int64_t S = (D.empty() ? 0 : TextWidth(D)) + widthE + widthL;
    if (S >= Width) {
        return E + L;
    }
    std::string M;
    if (direction_ == drFromLeft) {
        // Runs from the folder next to the file back to firstFolder inclusive. Stopping at the
        // first folder that does not fit keeps the visible ones adjacent, so one elision mark is
        // enough.
        for (size_t i = n - 1; i-- > firstFolder;) {
            std::string candidate = parts_[i] + separator_ + M;
            if (TextWidth(candidate) + S > Width) {
                break;
            }
            M = std::move(candidate);
        }
        return D + E + M + L;
    }
    for (size_t i = firstFolder; i + 1 < n; ++i) {
        std::string candidate = M + parts_[i] + separator_;
        if (TextWidth(candidate) + S > Width) {
            break;
        }
        M = std::move(candidate);
    }
    return D + M + E + L;
}

} // namespace vistrel
