#pragma once
// The editor's file dialog filters (platform/file_dialog_filter.h), and the folder a
// dialog starts in, first and next time.

#include <string>

namespace vistrel {

inline const std::string ShowFileFilter = "Vistrel-Dateien (*.vsq)|*.vsq|Alle Dateien|*.*";
inline const std::string PictureFileFilter =
    "Alle unterstützten Bildformate|*.BMP;*.JPG;*.JPEG;*.PNG;*.PCX;*.TGA;*.WMF;*.EMF;*.ICO|"
    "Bitmap (*.BMP)|*.BMP|Jpeg (*.JPG)|*.JPG;*.JPEG|Portable Networks Graphics (*.PNG)|*.PNG|"
    "zSoft PaintBrush (*.PCX)|*.PCX|TrueVision Targa (*.TGA)|*.TGA|"
    "Window Meta Datei (*.WMF)|*.WMF|Erweiterte Meta Datei (*.EMF)|*.EMF|Icons (*.ICO)|*.ICO|"
    "Alle Dateien|*.*";

// The folder of a chosen file with its '/', where the dialog opens next; empty for a name
// without a folder.
std::string DialogFolderOf(const std::string& FileName);

// Where a dialog opens the first time, with its '/': the user's pictures folder for pictures
// and music, the documents folder for shows and presets (each else home), never the
// program's folder, which an installed system keeps for itself.
std::string FirstPictureDialogFolder();
std::string FirstDocumentDialogFolder();

} // namespace vistrel
