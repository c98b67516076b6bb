#include "engine/settings/program_settings_store.h"

#include "engine/settings/settings.h"
#include "platform/registry.h"

namespace vistrel {

void LoadProgramSettings() {
    TRegistry registry;
    if (!registry.OpenKey(ProgramSettingsKey, true)) {
        return; // no store: the settings keep their values
    }
    for (const Setting& setting : SettingTable) {
        if (!setting.Place.Store) {
            continue;
        }
        try {
            setting.SetNumber(registry.ReadInteger(setting.Name));
        } catch (const ERegistryException&) {
            // missing or of another type: keeps its value
        }
    }
}

std::vector<TRegistryValue> ProgramSettingsValues() {
    std::vector<TRegistryValue> values;
    for (const Setting& setting : SettingTable) {
        if (setting.Place.Store) {
            values.push_back({setting.Name, setting.Number()});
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
