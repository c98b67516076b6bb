#pragma once
// Shared by the player's tests: the settings at their defaults with AppDir in a folder of
// the test's own, and solid pictures.

#include <string>

#include "engine/settings/settings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace vistrel::testing {

// The program settings at their defaults and AppDir = folder (with its trailing '/');
// both come back afterwards.
class ProgramFolderSettings {
public:
    explicit ProgramFolderSettings(const std::string& folder) : savedAppDir_(AppDir) {
        RestoreDefaultSettings();
        AppDir = folder + "/";
    }
    ~ProgramFolderSettings() {
        AppDir = savedAppDir_;
        RestoreDefaultSettings();
    }
    ProgramFolderSettings(const ProgramFolderSettings&) = delete;
    ProgramFolderSettings& operator=(const ProgramFolderSettings&) = delete;

private:
    std::string savedAppDir_;
};

inline TBitmap SolidBitmap(int32_t width, int32_t height, TColor colour) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(width, height);
    b.Canvas().Brush.Color = colour;
    b.Canvas().FillRect(Rect(0, 0, width, height));
    return b;
}

} // namespace vistrel::testing
