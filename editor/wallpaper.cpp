/*
 * Makes a show's picture the desktop's wallpaper. ChangeWallpaperFromShow loads the settings and
 * the show, then hands pictures one by one to SetPictureAsWallpaper, which resolves the name,
 * draws the picture into a screen-sized bitmap, writes that as a BMP and passes its path to the
 * wallpaper service. The settings have to be in force before that, since BackgroundVistrelPrefs
 * chooses between this rendering and passing on a BMP file untouched. The two file names in the
 * wallpaper folder are the state kept between calls: which of them exists decides which is written
 * next.
 */
#include "editor/wallpaper.h"

#include <filesystem>
#include <new>
#include <system_error>
#include <vector>

#include "engine/document/document.h"
#include "engine/document/load_messages.h"
#include "engine/pictures/picture_file_names.h"
#include "engine/pictures/picture_loader.h"
#include "engine/settings/program_settings_store.h"
#include "engine/settings/settings.h"
#include "engine/show/show_layout.h"
#include "platform/exceptions.h"
#include "platform/file_contents.h"
#include "platform/file_names.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bmp_codec.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "platform/message_service.h"
#include "platform/text_encoding.h"
#include "platform/wallpaper_service.h"
#include "platform/xdg_folders.h"

namespace vistrel {

namespace fs = std::filesystem;

namespace {

bool IsBMPName(const std::string& name) {
    return UpperCaseAscii(FileExtension(name)) == ".BMP";
}

// The screen's bitmap in the picture's background colour.
void PrepareScreenBitmap(TBitmap& bitmap, ScreenSize Screen, TColor color) {
    // Both kinds of memory failure leave as one EOutOfMemory with the same text, so a caller has a
    // single type to handle.
    try {
        bitmap.SetPixelFormat(pf24bit);
        bitmap.SetSize(Screen.Width, Screen.Height);
    } catch (const EOutOfMemory&) {
        throw EOutOfMemory("Nicht genügend Arbeitsspeicher!");
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory("Nicht genügend Arbeitsspeicher!");
    }
    // The whole area is painted first because the picture may cover only a part of it; what
    // StretchDraw leaves free keeps this colour.
    bitmap.Canvas().Brush.Color = color;
    bitmap.Canvas().Brush.Style = bsSolid;
    bitmap.Canvas().FillRect(Rect(0, 0, Screen.Width, Screen.Height));
}

bool Exists(const std::string& name) {
    // With an error_code a failed query does not raise but reads as false.
    std::error_code ec;
    return fs::exists(name, ec);
}

void RemoveQuietly(const std::string& name) {
    std::error_code ec;
    fs::remove(name, ec);
}

} // namespace

TRect WallpaperRect(int32_t SW, int32_t SH, int32_t PW, int32_t PH, const TPicInfoObject& Marks) {
    // The show's fit on a screen without scroll bars gives the same size.
    const PictureLayout fit = LayoutPicture(ScrollBoxGeometry{SW, SH, SW, SH}, PW, PH,
                                            Marks.ZoomImage, Marks.KeepProportions, false);
    int32_t x = 0;
    int32_t y = 0;
    if (Marks.CenterImage) {
        // The halves are rounded down separately: a picture 401 wide on a screen of 1024 starts at
        // 512 - 200 = 312. One as wide as the screen or wider starts at 0, not at a negative
        // offset.
        x = fit.W < SW ? SW / 2 - fit.W / 2 : 0;
        y = fit.H < SH ? SH / 2 - fit.H / 2 : 0;
    }
    return Bounds(x, y, fit.W, fit.H);
}

std::string WallpaperFolder() {
    const std::string data = XdgDataHome();
    return data.empty() ? std::string() : data + "/Vistrel/";
}

bool SetPictureAsWallpaper(const TPicInfoObject& Picture, const std::string& ShowFileName,
                           ScreenSize Screen) {
    const std::string fileName = ResolvePictureFileName(Picture.FileName, ShowFileName);
    if (fileName.empty()) {
        return false;
    }
    // On this road the picture is never loaded here, so neither its marks nor BgColor have an
    // effect.
    if (IsBMPName(fileName) && !BackgroundVistrelPrefs) {
        return Wallpaper().SetWallpaper(fileName, BackgroundSaveChange);
    }

    TPicture picture;
    if (LoadPicture(fileName, "", picture) != LoadPictureOK || picture.Graphic() == nullptr) {
        return false;
    }
    TBitmap screen;
    PrepareScreenBitmap(screen, Screen, Picture.BgColor);
    screen.Canvas().StretchDraw(
        WallpaperRect(Screen.Width, Screen.Height, picture.Width(), picture.Height(), Picture),
        *picture.Graphic());

    const std::string folder = WallpaperFolder();
    if (folder.empty() || !MakeFolder(folder)) {
        return false;
    }
    // The name the desktop does not show now; the other one goes once this one is taken.
    std::string target = folder + WallpaperFileName;
    std::string other = folder + AlternateWallpaperFileName;
    // If the first name is taken, the names change places and the second is written; otherwise the
    // first is.
    if (Exists(target)) {
        std::swap(target, other);
    }
    std::vector<uint8_t> bytes;
    WriteBMP(screen, bytes);
    WriteFileAtomically(
        target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));

    // The other file is removed only after the desktop has accepted the new one, so a refusal
    // costs just the file written here.
    if (!Wallpaper().SetWallpaper(target, BackgroundSaveChange)) {
        RemoveQuietly(target);
        return false;
    }
    RemoveQuietly(other);
    return true;
}

std::string WallpaperShowMissingText(const std::string& ShowFileName) {
    return "Die Datei \"" + ShowFileName + "\" wurde nicht gefunden!\n\n" +
           "Das Hintergrundbild kann deshalb nicht gewechselt werden.";
}

bool ChangeWallpaperFromShow(const std::string& ShowFileName, ScreenSize Screen) {
    LoadProgramSettings();
    if (!IsExistingFile(ShowFileName)) {
        ShowMessage(WallpaperShowMissingText(ShowFileName));
        return false;
    }
    TVistrel show;
    if (!LoadShowDocument(show, ShowFileName)) {
        return false;
    }
    show.SetRandomOrder(true);
    // Each position is tried at most once, and an empty show gives false at once. An exception
    // from SetPictureAsWallpaper ends the search instead of leading to the next picture.
    for (int32_t position = 0; position < show.Count(); ++position) {
        const TPicInfoObject* picture = show.GetPicture(show.GetOrder(position));
        if (picture != nullptr && picture->ShowImage &&
            SetPictureAsWallpaper(*picture, ShowFileName, Screen)) {
            return true;
        }
    }
    return false;
}

} // namespace vistrel
