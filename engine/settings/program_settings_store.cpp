#include "engine/settings/program_settings_store.h"

#include "engine/settings/settings.h"
#include "platform/registry.h"

#include <array>
#include <cstdint>
#include <variant>

namespace vistrel {

namespace {

struct StoredSetting {
    const char* name;
    std::variant<bool*, int32_t*> variable;
};

// In the order in which they are saved and loaded.
const std::array<StoredSetting, 23> ProgramSettings = {{
    {"ShowPreview", &ShowPreview},
    {"KeepPreviewProportions", &KeepPreviewProportions},
    {"SmoothScale", &SmoothScale},
    {"ConfirmExit", &ConfirmExit},
    {"DoublePicsCheck", &DoublePicsCheck},
    {"AnimateLogo", &AnimateLogo},
    {"HideMouseCursor", &HideMouseCursor},
    {"LogoPause", &LogoPause},
    {"BackgroundVistrelPrefs", &BackgroundVistrelPrefs},
    {"BackgroundSaveChange", &BackgroundSaveChange},
    {"DragFilenames", &DragFilenames},
    {"ShowErrorInShow", &ShowErrorInShow},
    {"DragManyPicsUseFilenames", &DragManyPicsUseFilenames},
    {"ConvertDescriptionsTags", &ConvertDescriptionsTags},
    {"SpeedUpJPEGPreview", &SpeedUpJPEGPreview},
    {"HTMLAddCopyright", &HTMLAddCopyright},
    {"StdPause", &StdPause},
    {"StdRandomOrder", &StdRandomOrder},
    {"StdShowFilenameInNavigationBar", &StdShowFilenameInNavigationBar},
    {"StdShowNoDescription", &StdShowNoDescription},
    {"StdStartFullScreen", &StdStartFullScreen},
    {"StdShowNavigationBar", &StdShowNavigationBar},
    {"StdShowCommentsBox", &StdShowCommentsBox},
}};

} // namespace

void LoadProgramSettings() {
    TRegistry registry;
    if (!registry.OpenKey(ProgramSettingsKey, true)) {
        return; // no store: the settings keep their values
    }
    for (const auto& setting : ProgramSettings) {
        try {
            if (bool* const* flag = std::get_if<bool*>(&setting.variable)) {
                **flag = registry.ReadBool(setting.name);
            } else {
                *std::get<int32_t*>(setting.variable) = registry.ReadInteger(setting.name);
            }
        } catch (const ERegistryException&) {
            // missing or of another type: keeps its value
        }
    }
}

std::vector<TRegistryValue> ProgramSettingsValues() {
    std::vector<TRegistryValue> values;
    values.reserve(ProgramSettings.size());
    for (const auto& setting : ProgramSettings) {
        if (bool* const* flag = std::get_if<bool*>(&setting.variable)) {
            values.push_back({setting.name, **flag ? 1 : 0});
        } else {
            values.push_back({setting.name, *std::get<int32_t*>(setting.variable)});
        }
    }
    return values;
}

void SaveProgramSettings() {
    TRegistry registry;
    if (!registry.OpenKey(ProgramSettingsKey, true)) {
        return;
    }
    try {
        registry.WriteValues(ProgramSettingsValues());
    } catch (const ERegistryException&) {
        // passed over silently
    }
}

} // namespace vistrel
