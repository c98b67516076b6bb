#pragma once
// The file dialogs' filters, written as pairs of a description and a pattern list
// ("Vistrel-Dateien (*.vsq)|*.vsq|Alle Dateien|*.*"), as the dialogs of this desktop take
// them: one filter per pair, "*.*" as "*" (every file, with or without an extension), and
// each letter of a pattern in either case, since Linux names keep their case. And the
// folder a dialog starts in, first and next time.

#include <string>
#include <vector>

namespace vistrel {

inline const std::string ShowFileFilter = "Vistrel-Dateien (*.vsq)|*.vsq|Alle Dateien|*.*";
inline const std::string PictureFileFilter =
    "Alle unterstützten Bildformate|*.BMP;*.JPG;*.JPEG;*.PNG;*.PCX;*.TGA;*.WMF;*.EMF;*.ICO|"
    "Bitmap (*.BMP)|*.BMP|Jpeg (*.JPG)|*.JPG;*.JPEG|Portable Networks Graphics (*.PNG)|*.PNG|"
    "zSoft PaintBrush (*.PCX)|*.PCX|TrueVision Targa (*.TGA)|*.TGA|"
    "Window Meta Datei (*.WMF)|*.WMF|Erweiterte Meta Datei (*.EMF)|*.EMF|Icons (*.ICO)|*.ICO|"
    "Alle Dateien|*.*";

struct DialogFilter {
    std::string Description;
    std::vector<std::string> Patterns; // "*.[vV][sS][qQ]", "*"

    friend bool operator==(const DialogFilter&, const DialogFilter&) = default;
};

std::vector<DialogFilter> ParseDialogFilters(const std::string& Filter);

// "Description (pattern pattern ...)", the form Qt's file dialog reads.
std::string QtNameFilter(const DialogFilter& Filter);

// The folder of a chosen file with its '/', where the dialog opens next; empty for a name
// without a folder.
std::string DialogFolderOf(const std::string& FileName);

// Where a dialog opens the first time, with its '/': the user's pictures folder for pictures
// and music, the documents folder for shows and presets (each else home), never the
// program's folder, which an installed system keeps for itself.
std::string FirstPictureDialogFolder();
std::string FirstDocumentDialogFolder();

} // namespace vistrel
