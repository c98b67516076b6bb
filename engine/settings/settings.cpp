/*
 * Defines the setting variables by expanding the table macro and lets code that walks the table
 * read and set them as plain numbers.
 */
#include "engine/settings/settings.h"

namespace vistrel {

#define VISTREL_DEFINE_SETTING(Name, Type, Default, Place) Type Name = Default;
VISTREL_SETTINGS(VISTREL_DEFINE_SETTING)
#undef VISTREL_DEFINE_SETTING

std::string AppDir;
bool JPEGPreviewMode;
int32_t JPEGPreviewWidth;
int32_t JPEGPreviewHeight;
int32_t LastPictureWidth;
int32_t LastPictureHeight;

int32_t Setting::Number() const {
    if (bool* const* flag = std::get_if<bool*>(&Variable)) {
        return **flag ? 1 : 0;
    }
    return *std::get<int32_t*>(Variable);
}

// Const because the row only points at its variable: the constexpr table stays unchanged while the
// variable takes the value.
void Setting::SetNumber(int32_t Value) const {
    if (bool* const* flag = std::get_if<bool*>(&Variable)) {
        **flag = Value != 0;
    } else {
        *std::get<int32_t*>(Variable) = Value;
    }
}

void RestoreDefaultSettings() {
    for (const Setting& setting : SettingTable) {
        // Boolean defaults sit in the row as 0 or 1: ShowPreview gets 1, thus true, LogoPause
        // 5000.
        setting.SetNumber(setting.Default);
    }
    JPEGPreviewMode = false;
    JPEGPreviewWidth = 0;
    JPEGPreviewHeight = 0;
    LastPictureWidth = 0;
    LastPictureHeight = 0;
}

} // namespace vistrel
