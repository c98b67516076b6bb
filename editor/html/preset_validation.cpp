/*
 * Judges a gallery preset field by field and words the refusal. Each small checker returns an
 * empty string for an accepted value and a complete German message otherwise; PresetError runs
 * them over the preset and hands on the first message, which ValidatePreset turns into an
 * exception. Folder names are judged after TrimDirName, in the form its callers get from it.
 * Nothing here changes the preset.
 */
#include "editor/html/preset_validation.h"

#include "editor/html/html_preset.h"
#include "editor/html/navigation_format.h"
#include "engine/document/qvfile.h"

#include <cstdint>

namespace vistrel {

namespace {

// The largest thumbnail side we accept; the wizard's dialog has no limit of its own.
constexpr int32_t kMaxThumbNailSide = 10000;

std::string Label(const std::string& label) {
    return "Ungültiger Wert für \"" + label + "\"";
}

// Both bounds are allowed values: with 1 to 100, the numbers 1 and 100 pass while 0 and 101 get
// the message.
std::string RangeError(const std::string& label, int32_t value, int32_t low, int32_t high) {
    if (value >= low && value <= high) {
        return {};
    }
    return Label(label) + ": " + std::to_string(value) + ". Erlaubt sind " + std::to_string(low) +
           " bis " + std::to_string(high) + ".";
}

std::string NavigationError(const std::string& label, const std::string& format) {
    if (CheckNavigationFormat(format)) {
        return {};
    }
    return Label(label) + ". Erlaubt ist ein Text mit dem Platzhalter %s für das Linkziel; ein "
                          "Prozentzeichen wird als %% geschrieben.";
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// Judges the trimmed name, so "\bilder" passes, having lost its one backslash, while "\\server"
// still starts with one and is refused. So is "/bilder", since TrimDirName keeps a leading slash.
// An empty name passes and means no subfolder.
bool IsSubFolder(const std::string& name) {
    const std::string folder = TrimDirName(name);
    if (!folder.empty() && IsSeparator(folder.front())) {
        return false;
    }
    if (folder.size() >= 2 && folder[1] == ':' &&
        ((folder[0] >= 'A' && folder[0] <= 'Z') || (folder[0] >= 'a' && folder[0] <= 'z'))) {
        return false; // a drive: absolute on the system the name came from
    }
    size_t begin = 0;
    // Walks the name part by part and compares whole parts, so "a/../b" is refused at its second
    // part while "..a" passes. The <= also lets the empty part at the end through, where compare()
    // still accepts begin equal to the size.
    while (begin <= folder.size()) {
        size_t end = begin;
        while (end < folder.size() && !IsSeparator(folder[end])) {
            ++end;
        }
        if (folder.compare(begin, end - begin, "..") == 0) {
            return false;
        }
        begin = end + 1;
    }
    return true;
}

std::string FolderError(const std::string& label, const std::string& name) {
    if (IsSubFolder(name)) {
        return {};
    }
    return Label(label) + ". Erlaubt ist ein Unterverzeichnis ohne \"..\" und ohne absoluten Pfad.";
}

// An empty name is refused only while TabIndex is set; without the overview page it passes.
std::string MainFilenameError(const TMyHTMLPreset& p) {
    const std::string& name = p.MainFilename;
    const bool plain = name.find_first_of("/\\") == std::string::npos && name != "." &&
                       name != ".." && !(name.empty() && p.TabIndex);
    if (plain) {
        return {};
    }
    return Label("Dateiname der Hauptseite") +
           ". Erlaubt ist ein Dateiname ohne Verzeichnis, nicht \".\" oder \"..\", und nicht "
           "leer, solange die tabellarische Übersicht erstellt wird.";
}

std::string ThumbNailSideError(const std::string& label, const TMyHTMLPreset& p, int32_t side) {
    if (!p.ThumbNailShadow) {
        return RangeError(label, side, 1, kMaxThumbNailSide);
    }
    // The picture needs room beside its shadow (a file may hold any width: no overflow).
    const int64_t low = int64_t{p.ThumbNailShadowWidth} + 1;
    // With a shadow 5 wide, low is 6, so a side of 5 is refused and 6 passes. A shadow width out
    // of its own range can make low odd here, but PresetError lists that field first, so its
    // message wins.
    if (side >= low && side <= kMaxThumbNailSide) {
        return {};
    }
    return Label(label) + ": " + std::to_string(side) + ". Erlaubt sind " + std::to_string(low) +
           " bis " + std::to_string(kMaxThumbNailSide) + ", da die Schattenbreite " +
           std::to_string(p.ThumbNailShadowWidth) + " ist.";
}

} // namespace

// Takes off spaces only, no tabs, and at most one separator at each end: "  \bilder/ " becomes
// "bilder". A lone "\" is empty after the first step, hence the second test before back().
std::string TrimDirName(const std::string& Name) {
    const size_t first = Name.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    std::string folder = Name.substr(first, Name.find_last_not_of(' ') - first + 1);
    if (!folder.empty() && folder.front() == '\\') {
        folder.erase(0, 1);
    }
    if (!folder.empty() && IsSeparator(folder.back())) {
        folder.pop_back();
    }
    return folder;
}

std::string PresetError(const TMyHTMLPreset& p) {
    const std::string thumbs = " (Thumbnaileinstellungen)";
    const std::string links = " (Navigationslinks formatieren)";
    // The order of the entries decides which message the user sees when several fields are wrong.
    // All the checks run before the first result is looked at, so each must cope with values
    // another entry refuses.
    const std::string errors[] = {
        RangeError("Spaltenanzahl der Tabelle", p.TabCols, 1, 100),
        RangeError("Rahmenbreite der Tabelle", p.TabBorderWidth, 0, 100),
        RangeError("Rahmenbreite (Bilderseiten)", p.PicBorderWidth, 0, 100),
        RangeError("Schattenbreite (Automatisches Konvertieren)", p.ShadowWidth, 0, 100),
        RangeError("Schattenbreite" + thumbs, p.ThumbNailShadowWidth, 0, 100),
        ThumbNailSideError("Breite" + thumbs, p, p.ThumbNailWidth),
        ThumbNailSideError("Höhe" + thumbs, p, p.ThumbNailHeight),
        NavigationError("Voriges Bild" + links, p.NavPrev),
        NavigationError("Nächstes Bild" + links, p.NavNext),
        NavigationError("Zurück zur Übersicht" + links, p.NavBack),
        FolderError("Bilder (Unterverzeichnisse)", p.PicDir),
        FolderError("HTML-Seiten (Unterverzeichnisse)", p.HTMLDir),
        MainFilenameError(p),
        RangeError("JPEG-Kompression (Qualität)", CompressionQuality(p.PicCompression), 1, 100),
        RangeError("Kompression" + thumbs + " (Qualität)",
                   CompressionQuality(p.ThumbNailCompression), 1, 100),
    };
    for (const std::string& error : errors) {
        if (!error.empty()) {
            return error;
        }
    }
    return {};
}

void ValidatePreset(const TMyHTMLPreset& Preset, const std::string& FileName) {
    const std::string error = PresetError(Preset);
    if (!error.empty()) {
        throw EQVFileError(FileName, error);
    }
}

} // namespace vistrel
