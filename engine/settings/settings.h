#pragma once
// The process-wide settings, the defaults of new picture entries, the run's own values and a
// few fixed names. All have their defaults after StartUpEngine (engine/start_up.h).

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "platform/types.h"

namespace vistrel {

// Where a setting is kept: in the editor's settings store (program_settings_store.h) and as
// the PlayerFileKey-th key of the player's settings file (player_settings_file.h; 0: not
// there).
struct SettingPlace {
    bool Store = false;
    int PlayerFileKey = 0;
};
constexpr SettingPlace InStore{true, 0};
constexpr SettingPlace InStoreAndPlayerFile(int Key) {
    return {true, Key};
}
constexpr SettingPlace InPlayerFile(int Key) {
    return {false, Key};
}

// Every setting once: its name (the variable's and its stored value's), type, default and
// where it is kept. The store keeps its values in the table's order, the player's file its
// keys in the order of their numbers.
// clang-format off
#define VISTREL_SETTINGS(X)                                                        \
    X(ShowPreview,                    bool,    true,  InStore)                     \
    X(KeepPreviewProportions,         bool,    true,  InStore)                     \
    X(SmoothScale,                    bool,    true,  InStoreAndPlayerFile(1))     \
    X(ConfirmExit,                    bool,    true,  InStore)                     \
    X(DoublePicsCheck,                bool,    true,  InStore)                     \
    X(AnimateLogo,                    bool,    false, InStore)                     \
    X(HideMouseCursor,                bool,    false, InStoreAndPlayerFile(2))     \
    X(LogoPause,                      int32_t, 5000,  InStoreAndPlayerFile(4))     \
    X(BackgroundVistrelPrefs,         bool,    true,  InStore)                     \
    X(BackgroundSaveChange,           bool,    false, InStore)                     \
    X(DragFilenames,                  bool,    true,  InStore)                     \
    X(ShowErrorInShow,                bool,    false, InStoreAndPlayerFile(3))     \
    X(DragManyPicsUseFilenames,       bool,    false, InStore)                     \
    X(ConvertDescriptionsTags,        bool,    true,  InStore)                     \
    X(SpeedUpJPEGPreview,             bool,    true,  InStore)                     \
    X(HTMLAddCopyright,               bool,    true,  InStore)                     \
    X(StdPause,                       int32_t, 5000,  InStore)                     \
    X(StdRandomOrder,                 bool,    false, InStore)                     \
    X(StdShowFilenameInNavigationBar, bool,    true,  InStore)                     \
    X(StdShowNoDescription,           bool,    false, InStore)                     \
    X(StdStartFullScreen,             bool,    true,  InStore)                     \
    X(StdShowNavigationBar,           bool,    true,  InStore)                     \
    X(StdShowCommentsBox,             bool,    false, InStore)                     \
    /* the player's own: the editor never changes them */                          \
    X(ChooseNewVistrelAfterExit,      bool,    false, InPlayerFile(5))             \
    X(DontShowInfoBtn,                bool,    false, InPlayerFile(6))
// clang-format on

#define VISTREL_DECLARE_SETTING(Name, Type, Default, Place) extern Type Name;
VISTREL_SETTINGS(VISTREL_DECLARE_SETTING)
#undef VISTREL_DECLARE_SETTING

// A row of the table for the code that walks it. Both files store every setting as a
// number: a Boolean as 0 or 1, and any number but 0 reads as true.
struct Setting {
    const char* Name;
    std::variant<bool*, int32_t*> Variable;
    int32_t Default;
    SettingPlace Place;

    int32_t Number() const;
    void SetNumber(int32_t Value) const;
};

#define VISTREL_SETTING_ROW(Name, Type, Default, Place) Setting{#Name, &Name, Default, Place},
inline constexpr std::array SettingTable = {VISTREL_SETTINGS(VISTREL_SETTING_ROW)};
#undef VISTREL_SETTING_ROW

// Values of a new picture entry; nothing changes them.
constexpr bool DefaultShowImage = true;
constexpr bool DefaultZoomImage = true;
constexpr bool DefaultKeepProportions = true;
constexpr bool DefaultCenterImage = true;
constexpr bool DefaultShowComment = true;
constexpr TColor DefaultBgColor = 0;

// The program folder with a trailing '/'.
extern std::string AppDir;
extern bool JPEGPreviewMode;
extern int32_t JPEGPreviewWidth;
extern int32_t JPEGPreviewHeight;
extern int32_t LastPictureWidth;
extern int32_t LastPictureHeight;

inline const std::array<std::string, 9> PictureExtensions = {"BMP", "JPG", "JPEG", "PNG", "PCX",
                                                             "TGA", "WMF", "EMF",  "ICO"};
// Files of AppDir that go into a CD's player folder; libpng is a system library here.
inline const std::array<std::string, 2> PlayerFiles = {"VistrelPlayer", "Vistrel.jpg"};
inline const std::string ThumbNailPrefix = "tpic";
inline const std::string PagePrefix = "p";
inline const std::string WallpaperFileName = "Vistrel - Hintergrundbild.bmp";

// Puts every setting and value above back to its default (start-up state).
void RestoreDefaultSettings();

} // namespace vistrel
